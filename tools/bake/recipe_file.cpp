/*
 * Reads a file line by line: a line that starts with [ opens a section, and any other joins the
 * body of the latest one. Headings are cut into words, and the arguments among them go through the
 * same key and value parser as body lines. Errors carry the place of their line.
 */
#include "bake/recipe_file.h"

namespace bake {
namespace {

/// Splits at the blanks outside quotes and braces, and drops the quotes.
std::vector<std::string> words(const Place& place, const std::string& text) {
  // Each blank opens a new word, so two in a row leave an empty one, which the erase below
  // removes. `size="3 4"` stays one word and comes out as `size=3 4`.
  std::vector<std::string> result(1);
  bool quoted = false;
  bool inFormula = false;
  for (const char c : text) {
    // Braces stay in the word for the later expansion. They do not nest: the first } ends the
    // formula.
    if (c == '{' || c == '}') inFormula = c == '{';
    if (c == '"')
      quoted = !quoted;
    else if (c == ' ' && !quoted && !inFormula)
      result.emplace_back();
    else
      result.back() += c;
  }
  if (quoted) throw SourceError(place, "a quote is not closed");
  std::erase(result, "");
  return result;
}

Statement statement(const Place& place, const std::string& text) {
  // Only the first = separates, so a value may contain more of them.
  const size_t equals = text.find('=');
  if (equals == std::string::npos)
    throw SourceError(place, "expected key = value, not \"" + text + "\"");
  return {place, trim(text.substr(0, equals)), trim(text.substr(equals + 1))};
}

Section heading(const Line& line) {
  constexpr std::string_view templateMark = "template ";
  const size_t close = line.text.find(']');
  if (close == std::string::npos) throw SourceError(line.place, "a heading lacks its ]");

  // Not trimmed: a file name may begin with a blank.
  Section section{line.place, line.text.substr(1, close - 1)};
  section.isTemplate = section.name.starts_with(templateMark);
  if (section.isTemplate) section.name.erase(0, templateMark.size());
  // The first word after a picture's name is its base. A template has none, so all its words are
  // parameters.
  for (const auto& word : words(line.place, line.text.substr(close + 1))) {
    if (!section.isTemplate && section.base.empty())
      section.base = word;
    else
      section.arguments.push_back(statement(line.place, word));
  }
  return section;
}

}  // namespace

std::vector<Section> readSections(const std::filesystem::path& file) {
  std::vector<Section> sections;
  for (const Line& line : readLines(file)) {
    if (line.text[0] == '[')
      sections.push_back(heading(line));
    else if (sections.empty())
      throw SourceError(line.place, "expected a [heading]");
    else
      sections.back().body.push_back(statement(line.place, line.text));
  }
  return sections;
}

}  // namespace bake
