// What .score and .synth files have in common: rows of words, comments, and the settings that name
// and level the result. Every word remembers where it stands, so that any error can point at it.
#pragma once

#include "bake/source.h"

namespace bake::sound {

struct Word {
  std::string text;
  Place place;

  [[noreturn]] void fail(std::string_view problem) const;
  [[nodiscard]] double number(double least, double most) const;
  /// A piece of this word, standing in the same place.
  [[nodiscard]] Word part(size_t from, size_t length = std::string::npos) const;
};

/// The words of one line.
struct Row {
  std::vector<Word> words;
  bool indented = false;

  /// Fails when the row ends too early.
  const Word& operator[](size_t index) const;
};

struct Notation {
  std::string file;
  /// The name the game asks for.
  std::string output;
  /// The level of the loudest sample, in dBFS.
  double peak = -3;
  /// All but those that set the above.
  std::vector<Row> rows;
};

Notation readNotation(const std::string& file, const std::string& text);

}  // namespace bake::sound
