// A parsed SVG file that knows its ids and the line of each element.
#pragma once

#include <map>

#include <pugixml.hpp>

#include "bake/source.h"

namespace bake {

class Drawing {
public:
  /// `wantedAt` takes the blame if there is no such file.
  Drawing(const std::filesystem::path& file, const Place& wantedAt);

  const std::filesystem::path& file() const { return file_; }
  pugi::xml_node root() const { return document_.document_element(); }
  const std::vector<pugi::xml_node>& styles() const { return styles_; }
  /// `wantedAt` takes the blame if there is no such id.
  pugi::xml_node find(const std::string& id, const Place& wantedAt) const;
  Place placeOf(pugi::xml_node node) const { return placeAt(node.offset_debug()); }

private:
  void index(pugi::xml_node element);
  Place placeAt(ptrdiff_t offset) const;

  std::filesystem::path file_;
  std::vector<ptrdiff_t> lineStarts_{0};
  pugi::xml_document document_;
  std::map<std::string, pugi::xml_node> ids_;
  std::vector<pugi::xml_node> styles_;
};

void setAttribute(pugi::xml_node element, const std::string& name, const std::string& value);

}  // namespace bake
