/*
 * Works out pizza kinds, durations and refills from plain numbers, and keeps no state.
 */
#include "main_game/rules.h"

#include <algorithm>
#include <cmath>

namespace main_game {

using engine::Seconds;

int pizzaKind(const std::array<int, positionCount>& sliceKinds) {
  const int first = sliceKinds.front();
  return std::ranges::count(sliceKinds, first) == positionCount ? first : mixedKind;
}

int kindsInLevel(int level) {
  if (level > 8) return 3;
  return level > 2 ? 2 : 1;
}

Seconds bonusDuration(int dish) {
  if (dish > 10) return 30;
  return dish > 5 ? 40 : 45;
}

Seconds timeAfterRefill(double percent, Seconds fullDuration) {
  // 30 percent makes ceil(1.2) = 2 quarters, so 30 of 60 seconds. An empty bar still gets one
  // quarter, and more than 100 percent gets four.
  const double quarters = std::clamp(std::ceil(percent / 25), 1.0, 4.0);
  return quarters * fullDuration / 4;
}

}  // namespace main_game
