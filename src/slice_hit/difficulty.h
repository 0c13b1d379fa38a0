// How hard a round is. The plate and the slices follow the player's best round, while the hurdle
// follows the round's place in the run.
#pragma once

namespace slice_hit {

enum class SizeClass { medium = 2, small = 3 };

/// A row of the table in difficulty.cpp: what a round asks for while the best round is at most
/// `upToBestRound` and above the row before.
struct DifficultyRow {
  int upToBestRound;
  int fewestSlices;
  int mostSlices;
  double rotationStep;  ///< The plate's speed, in degrees a frame.
};

struct Difficulty {
  SizeClass sizeClass;
  int slicesNeeded;
  double rotationStep;  ///< The plate's speed, in degrees a frame.
};

/// The row that this best round falls in.
const DifficultyRow& difficultyRowFor(int bestRound);
Difficulty drawDifficulty(int bestRound);
bool hasHurdle(int roundOfRun);

}  // namespace slice_hit
