/*
 * Takes a stylesheet as one string and turns it into a flat list of rules. Comments are blanked
 * first, then one scan cuts the text at braces and semicolons. An import goes through the same
 * parser, and its rules take the import's place in the order. Selectors and declarations are
 * stored untrimmed, because mayApply and the font checks pass them through split, which trims.
 */
#include "bake/stylesheet.h"

#include <algorithm>

#include "bake/fonts.h"

namespace bake {
namespace {

constexpr size_t none = std::string::npos;

/// Keeps the line breaks, for messages.
void blankOutComments(std::string& css) {
  for (size_t open = css.find("/*"); open != none; open = css.find("/*", open)) {
    const size_t close = css.find("*/", open);
    // A comment that is not closed runs to the end of the text.
    const auto end = close == none ? css.end() : css.begin() + close + 2;
    std::replace_if(
        css.begin() + open, end, [](char c) { return c != '\n'; }, ' ');
  }
}

std::vector<StyleRule> imported(std::string target, const Place& place) {
  // Drops `url(` and the closing bracket: `url(a.css)` has 10 characters, so 5 are kept.
  if (target.starts_with("url(")) target = target.substr(4, target.size() - 5);
  const auto file = (place.file.parent_path() / unquote(target)).lexically_normal();
  if (!is_regular_file(file)) throw SourceError(place, "there is no file " + file.string());
  return parseStylesheet(readFile(file), {file, 1});
}

}  // namespace

bool StyleRule::mayApply(const std::set<std::string>& classes) const {
  return std::ranges::any_of(split(selector, ','), [&](const std::string& choice) {
    const size_t dot = choice.find('.');
    // A bracket before the first dot, as in `:not(.a)`, means that the class is not simply
    // required.
    if (dot == none || choice.find('(') < dot) return true;
    // Looks at the first class alone. In `.ab:hover` the dot is at 0 and the colon at 3, which
    // leaves 2 characters, `ab`.
    return classes.contains(
        choice.substr(dot + 1, choice.find_first_of(" .:[>#", dot + 1) - dot - 1));
  });
}

std::vector<StyleRule> parseStylesheet(std::string css, const Place& start) {
  constexpr std::string_view import = "@import";
  blankOutComments(css);
  std::vector<StyleRule> rules;
  size_t end = 0;
  for (size_t at = 0; (at = css.find_first_not_of(" \t\r\n", at)) != none; at = end + 1) {
    Place place = start;
    place.line += std::count(css.begin(), css.begin() + at, '\n');
    const bool isImport = css.compare(at, import.size(), import) == 0;
    // Without a brace this is none, and a search from there finds nothing either, so the check
    // below covers both.
    const size_t body = isImport ? at + import.size() : css.find('{', at);
    end = css.find(isImport ? ';' : '}', body);
    if (end == none) throw SourceError(place, "a style rule does not end");
    if (isImport)
      std::ranges::move(imported(trim(css.substr(body, end - body)), place),
                        std::back_inserter(rules));
    else
      rules.push_back({place, css.substr(at, body - at), css.substr(body + 1, end - body - 1)});
  }
  return rules;
}

std::string unquote(std::string_view text) {
  auto bare = trim(text);
  std::erase_if(bare, [](char c) { return c == '"' || c == '\''; });
  return bare;
}

void requireFonts(const std::string& families, const Place& place) {
  for (const auto& family : split(unquote(families), ','))
    if (!isFontInstalled(family))
      throw SourceError(place, "the font \"" + family + "\" is not installed");
}

void requireDeclaredFonts(const std::string& declarations, const Place& place) {
  for (const auto& declaration : split(declarations, ';')) {
    const auto halves = split(declaration, ':');
    // Passes over an empty value, and a value with a colon of its own.
    if (halves.size() != 2) continue;
    if (halves[0] == "font") throw SourceError(place, "write font-family, not the shorthand");
    if (halves[0] == "font-family") requireFonts(halves[1], place);
  }
}

}  // namespace bake
