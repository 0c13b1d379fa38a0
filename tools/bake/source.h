// Reading the baker's hand-written sources, and pointing at the line that is wrong.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A line of a source file.
struct Place {
  std::filesystem::path file;
  int line = 0;

  std::string text() const;
};

/// Reads "file:line: message".
struct SourceError : std::runtime_error {
  SourceError(const Place& place, const std::string& message);
};

struct Line {
  Place place;
  std::string text;
  /// Whether it began with a blank, before it was trimmed.
  bool indented = false;
};

std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, std::string_view contents);
/// The trimmed lines that are neither blank nor a # comment.
std::vector<Line> linesOf(const std::string& contents, const std::filesystem::path& file);
std::vector<Line> readLines(const std::filesystem::path& file);
/// Every `assets/*/*EXTENSION`, sorted.
std::vector<std::filesystem::path> sourcesOfKind(const std::filesystem::path& assets,
                                                 std::string_view extension);

/// Nothing unless all of the text is a number.
std::optional<double> parseNumber(std::string_view text);
std::string trim(std::string_view text);
/// The trimmed pieces between separators, less the empty ones.
std::vector<std::string> split(std::string_view text, char separator);

}  // namespace bake
