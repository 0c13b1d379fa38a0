// A piece of music in 6/8, as the notes that each player plays. The notation is in docs/sound.md.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/sound/notation.h"

namespace bake::sound {

/// Times and lengths are counted in eighth notes.
struct Note {
  double start = 0;
  double length = 1;
  int key = 60;
  double velocity = 0;
  bool staccato = false;
  bool accent = false;
  bool tremolo = false;
};

struct Player {
  Word name;
  int bank = 0;
  int program = 0;
  int volume = 100;
  double pan = 0;
  double reverb = 0.3;
  std::vector<Note> notes;
};

struct Score {
  double secondsPerEighth = 1.0 / 6;
  double length = 0;
  /// Set for a piece that loops: its average level in dBFS.
  std::optional<double> loopLoudness;
  std::vector<Player> players;

  [[nodiscard]] double seconds() const { return length * secondsPerEighth; }
};

Score parseScore(const Notation& notation);

}  // namespace bake::sound
