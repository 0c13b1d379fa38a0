// What each level asks for: the combinations of toppings that make a slice, and how many slices.
#pragma once

#include <array>
#include <vector>

namespace engine {
class Plist;
}

namespace slice_rush {

inline constexpr int levelCount = 100;

/// Toppings are known by their id, from 1 to this.
inline constexpr int toppingKinds = 10;

/// Three topping ids. Their order is only how they are shown.
using Combination = std::array<int, 3>;
/// One to three of them.
using Combinations = std::vector<Combination>;

Combinations combinationsOf(int level);

/// The number of slices to match, from the level-data file. A bad entry is an AssetError.
int totalTargetOf(const engine::Plist& levelData, int level);

}  // namespace slice_rush
