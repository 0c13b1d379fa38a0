/*
 * Reads and writes whole files, lists the sources, and cuts text into lines, numbers and pieces
 * for the parsers. Lines keep their file and number, which a SourceError puts before its message.
 * Trouble with a file throws a runtime_error as well, so one handler can catch both kinds.
 */
#include "bake/source.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace bake {

namespace fs = std::filesystem;

std::string Place::text() const {
  return file.string() + ":" + std::to_string(line);
}

SourceError::SourceError(const Place& place, const std::string& message)
    : std::runtime_error(place.text() + ": " + message) {}

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream contents;
  contents << in.rdbuf();
  return std::move(contents).str();
}

void writeFile(const fs::path& file, std::string_view contents) {
  std::ofstream out(file, std::ios::binary);
  out << contents;
  // Closing flushes what is still buffered, so the test below also catches a write that fails at
  // the very end, as on a full disk.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::vector<Line> linesOf(const std::string& contents, const fs::path& file) {
  std::vector<Line> lines;
  std::istringstream in(contents);
  int number = 0;
  for (std::string text; std::getline(in, text);) {
    // Counts skipped lines too, so that the numbers match the file.
    ++number;
    // Must come before the trim, which removes the indentation.
    const bool indented = text.starts_with(' ') || text.starts_with('\t');
    text = trim(text);
    // Drops a line that is all comment; one that follows other words stays in the text.
    if (!text.empty() && text[0] != '#') lines.push_back({{file, number}, text, indented});
  }
  return lines;
}

std::vector<Line> readLines(const fs::path& file) {
  return linesOf(readFile(file), file);
}

// Looks in the folders directly inside assets, neither beside them nor deeper. The extension
// includes its dot.
std::vector<fs::path> sourcesOfKind(const fs::path& assets, std::string_view extension) {
  std::vector<fs::path> files;
  for (const auto& folder : fs::directory_iterator(assets)) {
    if (!folder.is_directory()) continue;
    for (const auto& file : fs::directory_iterator(folder))
      if (file.path().extension() == extension) files.push_back(file);
  }
  // Directories are listed in no set order, so sorting keeps the result the same everywhere.
  std::ranges::sort(files);
  return files;
}

std::optional<double> parseNumber(std::string_view text) {
  double number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The number must fill the text: 1.5x gives nothing, and neither does a number after a blank.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

std::string trim(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

// Trims the pieces and drops the empty ones, so "a, ,b" split at commas gives a and b. The last
// piece ends at the end of the text, and the step past it stops the loop.
std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    if (auto piece = trim(text.substr(start, end - start)); !piece.empty())
      pieces.push_back(std::move(piece));
    start = end + 1;
  }
  return pieces;
}

}  // namespace bake
