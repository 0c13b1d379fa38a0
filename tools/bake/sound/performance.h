// How the players turn written notes into key presses: stress, articulation, tremolo, and the
// slight unevenness that keeps them from sounding like a machine.
#pragma once

#include <vector>

#include "bake/sound/score.h"

namespace bake::sound {

struct KeyEvent {
  double seconds;
  int player;
  int key;
  /// 0 lets the key go.
  int velocity;
};

/// In order of time, and the same on every run.
std::vector<KeyEvent> perform(const Score& score);

}  // namespace bake::sound
