// The rules of the main game that need no pictures, and all of its numbers that are rules: how many
// levels and bonus dishes there are, what a full plate counts as, which kinds a level serves, how
// long the clock runs and how much of it a full plate wins back, what pays coins and what the tools
// cost, how the tray turns and how a bonus dish is won. The levels' targets stand in
// assets/main_game/CrustwedgeData.plist.
#pragma once

#include <array>

#include "engine/time.h"

namespace main_game {

inline constexpr int levelCount = 50;
inline constexpr int bonusDishCount = 15;
inline constexpr int mostTargets = 3;

/// A slice's position is which sixth of a pizza it is: 1 to 6, clockwise from twelve o'clock.
inline constexpr int positionCount = 6;
/// The kind of a pizza whose slices are not all alike.
inline constexpr int mixedKind = 7;

/// The values of globals.isWhichPlayArea.
enum WhichPlayArea { mainPlayArea = 1, bonusPlayArea = 2 };

// The clock. A bonus dish's duration is bonusDuration.
inline constexpr engine::Seconds levelDuration = 60;
/// What each full plate adds to the bar, in percent of a full bar.
inline constexpr double refillPercent = 10;

// Coins
inline constexpr int coinsForSlice = 1;
/// On top of the slice's own coin.
inline constexpr int coinsForPizza = 6;
/// For watching a video in a level.
inline constexpr int coinsForVideo = 100;
inline constexpr int cleanToolPrice = 70;
inline constexpr int rotateToolPrice = 120;
inline constexpr int bonusRotateToolPrice = 70;

// The tray, in a level that turns it: a wait before the first turn, and then turns and rests.
inline constexpr engine::Seconds firstTurnDelay = 10;
inline constexpr engine::Seconds turnTime = 10;
inline constexpr engine::Seconds restTime = 10;

/// A bonus dish is won by making it this many times.
inline constexpr int bonusPlatesToFill = 3;

int pizzaKind(const std::array<int, positionCount>& sliceKinds);
/// Slices of the kinds from 1 to this come up in the level.
int kindsInLevel(int level);

engine::Seconds bonusDuration(int dish);
/// A refilled bar runs for whole quarters of the full duration, rounded up.
engine::Seconds timeAfterRefill(double percent, engine::Seconds fullDuration);

}  // namespace main_game
