/*
 * Picks the computer's pace from a table, draws the level it shows and counts the stored wins,
 * keeping no state of its own.
 */
#include "duel/rules.h"

#include <algorithm>
#include <array>

#include "app/save_keys.h"
#include "engine/context.h"

namespace duel {

Pace paceFor(int playerScore) {
  constexpr std::array<Pace, 5> paces{{{3.5, 1.0}, {2.5, 0}, {2.1, 0}, {1.7, 0}, {1.0, 0}}};
  // Scores past the table keep its last pace: 7 reads entry 4.
  return paces[std::min<std::size_t>(playerScore, paces.size() - 1)];
}

void countWin() {
  const int winCount = app::keys::UserWinning.read() + 1;
  app::keys::UserWinning.write(winCount);
}

int drawComputerLevel(int playerLevel) {
  constexpr std::array leads{0, 1, -1};
  return std::max(0, playerLevel + leads[engine::randomInt(1, 3) - 1]);
}

}  // namespace duel
