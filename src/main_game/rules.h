// The rules of the main game that need no pictures: what a full plate counts as, which kinds a
// level serves, and how long the clock runs.
#pragma once

#include <array>

#include "engine/time.h"

namespace main_game {

inline constexpr int levelCount = 50;
inline constexpr int bonusPictureCount = 15;
inline constexpr int mostTargets = 3;

/// A slice's position is which sixth of a pizza it is: 1 to 6, clockwise from twelve o'clock.
inline constexpr int positionCount = 6;
/// The kind of a pizza whose slices are not all alike.
inline constexpr int mixedKind = 7;

/// The values of globals.isWhichPlayArea.
enum WhichPlayArea { mainPlayArea = 1, bonusPlayArea = 2 };

int pizzaKind(const std::array<int, positionCount>& sliceKinds);
/// Slices of the kinds from 1 to this come up in the level.
int kindsInLevel(int level);

engine::Seconds bonusDuration(int picture);
/// A refilled bar runs for whole quarters of the full duration, rounded up.
engine::Seconds timeAfterRefill(double percent, engine::Seconds fullDuration);

}  // namespace main_game
