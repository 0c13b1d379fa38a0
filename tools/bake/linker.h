// Copies one picture out of its drawing, with every element and style rule that it refers to, and
// refuses what the renderer would get wrong in silence. Lives for one composition.
#pragma once

#include <deque>

#include "bake/composer.h"
#include "bake/stylesheet.h"

namespace bake {

class Linker {
public:
  Linker(const Drawing& home, Library& library) : home_(home), library_(library) {}

  /// Returns the copy, which is the document's root.
  pugi::xml_node link(pugi::xml_node picture, pugi::xml_document& document);

private:
  pugi::xml_node copy(const Drawing& from, pugi::xml_node element, pugi::xml_node parent);
  void copyAttribute(const Drawing& from, pugi::xml_attribute attribute, const Place& place,
                     pugi::xml_node to);
  void copyWanted(pugi::xml_node definitions);
  std::string usedStyles();
  /// Notes that the target is wanted, and returns its address in the new document.
  std::string resolve(const std::string& reference, const Place& place);
  std::string resolveUrls(std::string value, const Place& place);
  std::string newId(const Drawing& from, const std::string& id);

  const Drawing& home_;
  Library& library_;
  std::vector<const Drawing*> used_{&home_};
  std::deque<std::pair<const Drawing*, pugi::xml_node>> wanted_;
  std::set<pugi::xml_node> copied_;
  std::set<std::string> classes_;
};

}  // namespace bake
