/*
 * Plays by repeated looks: it waits for a topping to descend, scores the six slices for it, turns
 * the best one under the belt and drops. Toppings are told apart by where they lie on the screen,
 * and each look builds a new board.
 */
#include "players/rush_player.h"

#include <algorithm>
#include <cmath>

namespace slice_rush {
namespace {

// Both lists are sorted copies, as the inclusion test needs order. Repeats count: two of one
// topping need two in the combination.
bool leadsToACombination(Toppings toppings, const std::vector<Toppings>& combinations) {
  std::ranges::sort(toppings);
  return std::ranges::any_of(combinations, [&](Toppings combination) {
    std::ranges::sort(combination);
    return std::ranges::includes(combination, toppings);
  });
}

/// Best is the slice nearest to a combination, then one that is spoilt already, then the emptiest.
int merit(const Toppings& slice, int topping, const std::vector<Toppings>& combinations) {
  const int count = static_cast<int>(slice.size());
  if (count == 3) return -10;
  Toppings after = slice;
  after.push_back(topping);
  if (leadsToACombination(after, combinations)) return 10 + count;
  // With two toppings on it, a slice scores 12 if the new one fits, 7 if it was spoilt before, and
  // -2 if it would be spoilt now.
  return leadsToACombination(slice, combinations) ? -count : 5 + count;
}

}  // namespace

BoardSight::BoardSight(const harness::View& view) {
  constexpr std::string_view prefix = "SR_Topings_";
  for (const harness::Seen& seen : view.nodes) {
    if (seen.image == "SR_TargetCrustwedge.png") combinations.emplace_back();
    if (!seen.image.starts_with(prefix)) continue;

    const int id = std::stoi(seen.image.substr(prefix.size()));
    const engine::Vec2 at = seen.center();
    if (at.y < harness::tall({0, 396}).y) {
      // The double remainder keeps the index within 0 to 5: a rotation of -60 rounds to -1 and
      // ends as 5.
      slices.at((std::lround(seen.rotation / 60) % 6 + 6) % 6).push_back(id);
    } else if (at.x > 600 && at.y < harness::tall({0, 900}).y) {
      combinations.back().push_back(id);
    } else {
      riders.push_back(id);
      isDescending = at.y < harness::tall({0, 924}).y;
    }
  }
}

void RushPlayer::readTutorial() {
  while (game_.view().shows("Instruction_Next.png")) {
    game_.tapOn("Instruction_Next.png");
    game_.wait(0.3);
  }
}

bool RushPlayer::playLevel() {
  while (awaitTopping()) {
    const BoardSight board = look();
    const auto best = std::ranges::max_element(board.slices, {}, [&](const Toppings& slice) {
      return merit(slice, board.riders.front(), board.combinations);
    });
    turnTo(static_cast<int>(best - board.slices.begin()));
    drop();
  }
  return game_.screen() == "SliceRush_LevelCompletion";
}

void RushPlayer::loseLevel() {
  while (awaitTopping()) drop();
}

bool RushPlayer::awaitTopping() {
  // Longer than a countdown, or a chilli's descent.
  for (int glance = 0; glance < 60 && isOnBoard(); ++glance) {
    if (look().isDescending) return true;
    game_.wait(0.1);
  }
  // Also reached after 60 glances, about six seconds, without a descent.
  return false;
}

void RushPlayer::turnTo(int slice) {
  const bool anticlockwise = slice <= 3;
  // The shorter way round: slice 2 takes two taps on the left, slice 4 two on the right, and slice
  // 0 none.
  for (int taps = anticlockwise ? slice : 6 - slice; taps > 0; --taps) {
    game_.tap(anticlockwise ? leftSide : rightSide);
    game_.wait(0.15);
  }
}

void RushPlayer::drop() {
  game_.tap(middle);
  // Without this wait, the next look could take the same topping for a new one.
  game_.waitUntil([this] { return !look().isDescending; }, 1.0);
}

}  // namespace slice_rush
