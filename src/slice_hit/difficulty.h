// How hard a round is. The plate and the slices follow the player's best round, while the hurdle
// follows the round's place in the run.
#pragma once

namespace slice_hit {

enum class SizeClass { medium = 2, small = 3 };

struct Difficulty {
  SizeClass sizeClass;
  int slicesNeeded;
  double rotationStep;  ///< The plate's speed, in degrees a frame.
};

Difficulty drawDifficulty(int bestRound);
bool hasHurdle(int roundOfRun);

}  // namespace slice_hit
