#include "slice_hit/difficulty.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/context.h"

namespace slice_hit {
namespace {

struct Row {
  int upToBestRound;
  int fewestSlices;
  int mostSlices;
  double rotationStep;
};

constexpr std::array rows{
    Row{3, 4, 4, 1.8},
    Row{6, 5, 5, 2.0},
    Row{10, 5, 6, 2.2},
    Row{15, 5, 6, 2.5},
    Row{20, 5, 6, 3.0},
    Row{50, 5, 6, 3.5},
    Row{std::numeric_limits<int>::max(), 5, 6, 4.0},
};

constexpr std::array roundsWithoutHurdle{1, 2, 3, 5, 8, 10};

}  // namespace

Difficulty drawDifficulty(int bestRound) {
  const Row& row = *std::ranges::lower_bound(rows, bestRound, {}, &Row::upToBestRound);
  const auto sizeClass = static_cast<SizeClass>(engine::randomInt(2, 3));
  const int slicesNeeded = row.fewestSlices == row.mostSlices
                               ? row.fewestSlices
                               : engine::randomInt(row.fewestSlices, row.mostSlices);
  return {sizeClass, slicesNeeded, row.rotationStep};
}

bool hasHurdle(int roundOfRun) {
  return !std::ranges::binary_search(roundsWithoutHurdle, roundOfRun);
}

}  // namespace slice_hit
