// Just enough CSS to follow imports, and to tell which rules and fonts a picture uses.
#pragma once

#include <set>

#include "bake/source.h"

namespace bake {

struct StyleRule {
  Place place;
  std::string selector;
  std::string declarations;

  /// False if each of its selectors needs a class that is not among these.
  bool mayApply(const std::set<std::string>& classes) const;
};

/// The rules of a stylesheet that begins at `start`, with those of its imports.
std::vector<StyleRule> parseStylesheet(std::string css, const Place& start);

/// The path or address inside `url(...)`, quoted or not.
std::string unquote(std::string_view text);

/// Throws unless every font in a font-family list is installed.
void requireFonts(const std::string& families, const Place& place);
/// The same for the font-family among `name: value;` declarations.
void requireDeclaredFonts(const std::string& declarations, const Place& place);

}  // namespace bake
