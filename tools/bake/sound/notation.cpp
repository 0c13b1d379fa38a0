/*
 * Splits a source's text into rows of words, and sets aside the rows that name and level the
 * result. The other rows keep their order for the parser of that kind of source. Each word carries
 * its place, so a check made much later can still report the line.
 */
#include "bake/sound/notation.h"

#include <sstream>

#include <fmt/core.h>

namespace bake::sound {
namespace {

Row toRow(const Line& line) {
  Row row{.indented = line.indented};
  std::istringstream words(line.text);
  // Inside a word, # is a sharp.
  for (std::string word; words >> word && !word.starts_with('#');)
    row.words.push_back({word, line.place});
  return row;
}

// The name may contain blanks, so the words are joined again, with one space between them however
// many there were.
std::string outputName(const Row& row) {
  std::string name = row[1].text;
  for (size_t i = 2; i < row.words.size(); ++i) name += ' ' + row[i].text;
  if (!name.ends_with(".mp3") && !name.ends_with(".wav"))
    row.words.back().fail("must end in .mp3 or .wav");
  return name;
}

}  // namespace

void Word::fail(std::string_view problem) const {
  throw SourceError(place, fmt::format("'{}' {}", text, problem));
}

double Word::number(double least, double most) const {
  // NaN fails both comparisons, so it is refused like any number out of range.
  if (const auto value = parseNumber(text); value && *value >= least && *value <= most)
    return *value;
  fail(fmt::format("is not a number from {} to {}", least, most));
}

Word Word::part(size_t from, size_t length) const {
  return {text.substr(from, length), place};
}

// Relies on a row having at least one word, which readNotation ensures by skipping empty ones.
const Word& Row::operator[](size_t index) const {
  if (index >= words.size()) words.back().fail("needs a value after it");
  return words[index];
}

Notation readNotation(const std::string& file, const std::string& text) {
  Notation notation{.file = file};
  for (const Line& line : linesOf(text, file)) {
    Row row = toRow(line);
    if (row.words.empty()) continue;
    if (row[0].text == "output")
      notation.output = outputName(row);
    else if (row[0].text == "peak")
      notation.peak = row[1].number(-40, 0);
    else
      notation.rows.push_back(std::move(row));
  }
  // The peak has a default, but the name has none.
  if (notation.output.empty()) throw std::runtime_error(file + ": has no 'output' line");
  return notation;
}

}  // namespace bake::sound
