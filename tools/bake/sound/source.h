// What scores and recipes have in common: lines of words, comments, and the settings that name
// and level the result. Every word remembers where it stands, so that any error can point at it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake::sound {

struct Word {
  std::string text;
  /// "file:line"
  std::string place;

  [[noreturn]] void fail(std::string_view problem) const;
  [[nodiscard]] double number(double least, double most) const;
  /// A piece of this word, standing in the same place.
  [[nodiscard]] Word part(size_t from, size_t length = std::string::npos) const;
};

struct Line {
  std::vector<Word> words;
  bool indented = false;

  /// Fails when the line ends too early.
  const Word& operator[](size_t index) const;
};

struct Source {
  std::string file;
  /// The name the game asks for.
  std::string output;
  /// The level of the loudest sample, in dBFS.
  double peak = -3;
  /// All but the lines that set the above.
  std::vector<Line> lines;
};

Source readSource(const std::string& file, const std::string& text);

}  // namespace bake::sound
