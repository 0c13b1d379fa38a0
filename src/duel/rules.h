// The duel's numbers, and the rules that need no picture.
#pragma once

#include "engine/time.h"

namespace duel {

inline constexpr int slicesInPizza = 6;
inline constexpr int platesASide = 3;
inline constexpr int pizzaKinds = 4;
/// Every fifth slice that the computer takes leaves a germ in its place.
inline constexpr int movesPerGerm = 5;
inline constexpr int winsPerLevel = 3;

/// The values of globals.WhoWin.
enum Winner { playerWon = 1, computerWon = 2 };

struct Pace {
  engine::Seconds ComputerMoveDelay;
  engine::Seconds GermThrowDelay;
};

/// The computer hurries as the player completes plates.
Pace paceFor(int playerScore);

/// Adds one to the stored wins.
void countWin();

/// For show only: within one of the player's.
int drawComputerLevel(int playerLevel);

}  // namespace duel
