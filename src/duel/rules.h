// The duel's rules that need no picture, and all of its numbers that are rules: the board, the
// target, the computer's pace, the timing of the moves, and the germ's.
#pragma once

#include "engine/time.h"

namespace duel {

inline constexpr int slicesInPizza = 6;
inline constexpr int platesASide = 3;
inline constexpr int pizzaKinds = 4;
/// Every fifth slice that the computer takes leaves a germ in its place.
inline constexpr int movesPerGerm = 5;
inline constexpr int winsPerLevel = 3;
/// A duel is won by the first to complete this many plates, drawn anew for each duel.
inline constexpr int fewestPlatesToWin = 4;
inline constexpr int mostPlatesToWin = 6;

/// The computer's first move comes this long after the start.
inline constexpr engine::Seconds firstComputerMove = 1.0;
/// The flight of a slice that the computer takes.
inline constexpr engine::Seconds computerSliceFlight = 0.5;
/// For this long after the computer takes a slice, the player cannot snatch it.
inline constexpr engine::Seconds computerHoldTime = 0.1;
/// How long after a move its side's full plates are completed and the pan it used is refilled (or,
/// after the computer's every fifth, given the germ).
inline constexpr engine::Seconds afterComputerMove = 0.6;
inline constexpr engine::Seconds afterPlayerDrop = 0.2;

// The germ, once the computer has claimed it: out of the player's reach at first; a touch calls off
// the throw unless that lands first.
inline constexpr engine::Seconds germGuardTime = 0.2;
inline constexpr engine::Seconds germThrowTime = 0.2;
inline constexpr engine::Seconds germCallOffTime = 0.3;
/// Its flight back to its pan, once it is let go or its throw is called off.
inline constexpr engine::Seconds germReturnTime = 0.2;

/// The values of globals.WhoWin.
enum Winner { playerWon = 1, computerWon = 2 };

struct Pace {
  engine::Seconds computerMoveDelay;
  engine::Seconds germThrowDelay;
};

/// The computer hurries as the player completes plates.
Pace paceFor(int playerScore);

/// Adds one to the stored wins.
void countWin();

/// For show only: within one of the player's.
int drawComputerLevel(int playerLevel);

}  // namespace duel
