/*
 * Reads a source text into lines of words, each tagged with the file and line it came from. The
 * lines that set the name and the peak are lifted out, and the rest stay in order for a later
 * parser. Checks on a word throw with its place at the front of the message.
 */
#include "bake/sound/source.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

namespace bake::sound {

void Word::fail(std::string_view problem) const {
  throw std::runtime_error(fmt::format("{}: '{}' {}", place, text, problem));
}

double Word::number(double least, double most) const {
  double value = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  const bool inRange = value >= least && value <= most;
  // The whole word must be used up, so 3x fails although it starts with a number.
  if (error != std::errc() || end != last || !inRange)
    fail(fmt::format("is not a number from {} to {}", least, most));
  return value;
}

Word Word::part(size_t from, size_t length) const {
  return {text.substr(from, length), place};
}

const Word& Line::operator[](size_t index) const {
  // There must be a last word to blame, so this may not be called on an empty line.
  if (index >= words.size()) words.back().fail("needs a value after it");
  return words[index];
}

namespace {

Line splitLine(const std::string& text, const std::string& place) {
  // Indentation is read from the raw text, because splitting into words loses it.
  Line line{.indented = text.starts_with(' ') || text.starts_with('\t')};
  std::istringstream words(text);
  // Inside a word, # is a sharp.
  for (std::string word; words >> word && !word.starts_with('#');)
    line.words.push_back({word, place});
  return line;
}

std::string outputName(const Line& line) {
  std::string name = line[1].text;
  for (size_t i = 2; i < line.words.size(); ++i) name += ' ' + line[i].text;
  if (!name.ends_with(".mp3") && !name.ends_with(".wav"))
    line.words.back().fail("must end in .mp3 or .wav");
  return name;
}

}  // namespace

Source readSource(const std::string& file, const std::string& text) {
  Source source{.file = file};
  std::istringstream lines(text);
  int number = 0;
  for (std::string row; std::getline(lines, row);) {
    // The count goes up before empty lines are skipped, so it matches the line numbers of the
    // file.
    Line line = splitLine(row, fmt::format("{}:{}", file, ++number));
    if (line.words.empty()) continue;
    if (line[0].text == "output")
      source.output = outputName(line);
    else if (line[0].text == "peak")
      source.peak = line[1].number(-40, 0);
    else
      source.lines.push_back(std::move(line));
  }
  if (source.output.empty()) throw std::runtime_error(file + ": has no 'output' line");
  return source;
}

}  // namespace bake::sound
