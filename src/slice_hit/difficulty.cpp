/*
 * Looks up a round's settings in small sorted tables, drawing at random where a row leaves a
 * choice.
 */
#include "slice_hit/difficulty.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/context.h"

namespace slice_hit {
namespace {

constexpr std::array rows{
    DifficultyRow{3, 4, 4, 1.8},
    DifficultyRow{6, 5, 5, 2.0},
    DifficultyRow{10, 5, 6, 2.2},
    DifficultyRow{15, 5, 6, 2.5},
    DifficultyRow{20, 5, 6, 3.0},
    DifficultyRow{50, 5, 6, 3.5},
    DifficultyRow{std::numeric_limits<int>::max(), 5, 6, 4.0},
};

constexpr std::array roundsWithoutHurdle{1, 2, 3, 5, 8, 10};

}  // namespace

const DifficultyRow& difficultyRowFor(int bestRound) {
  // Finds the first row whose limit is not below bestRound: 3 gives the first row, 4 the second.
  // The last limit is the largest int, so there is always a match.
  return *std::ranges::lower_bound(rows, bestRound, {}, &DifficultyRow::upToBestRound);
}

Difficulty drawDifficulty(int bestRound) {
  const DifficultyRow& row = difficultyRowFor(bestRound);
  const auto sizeClass = static_cast<SizeClass>(engine::randomInt(2, 3));
  const int slicesNeeded = row.fewestSlices == row.mostSlices
                               ? row.fewestSlices
                               : engine::randomInt(row.fewestSlices, row.mostSlices);
  return {sizeClass, slicesNeeded, row.rotationStep};
}

bool hasHurdle(int roundOfRun) {
  // Needs the list in ascending order. Round 4 has a hurdle, 5 has none, and from 11 on every
  // round has one.
  return !std::ranges::binary_search(roundsWithoutHurdle, roundOfRun);
}

}  // namespace slice_hit
