/*
 * Picks one move at a time from a fresh reading of the screen, then performs it as a stepped drag.
 * Dishes are read first, and slices and germs are then matched to them by position. No reading is
 * kept between moves, so each choice rests on what is drawn at that moment.
 */
#include "players/duel_player.h"

#include <algorithm>

namespace duel_test {

using engine::Seconds;
using engine::Vec2;

namespace {

std::size_t fill(const Dish& dish) {
  return dish.slices.size();
}

// Returns a pointer into the table's rows, so they must be complete before the first call: a later
// push_back could leave it dangling.
Dish* dishUnder(Table& table, const harness::Seen& piece) {
  for (auto* row : {&table.pans, &table.mine, &table.theirs}) {
    for (Dish& dish : *row) {
      if ((dish.center - piece.center()).length() < 0.01) return &dish;
    }
  }
  ++table.strays;
  return nullptr;
}

}  // namespace

Table Table::of(const harness::View& view) {
  Table table;
  for (const auto& pan : view.pictures("MP_PA_Middle_pan")) table.pans.push_back({pan.center()});
  for (const auto& plate : view.pictures("MP_PA_BasePlate")) {
    const bool isMine = plate.center().y < engine::windowCenter.y;
    (isMine ? table.mine : table.theirs).push_back({plate.center()});
  }
  for (const auto& slice : view.pictures("MP_PA_PizzaPart_")) {
    const int number = slice.image[slice.image.rfind('_') + 1] - '0';
    if (Dish* dish = dishUnder(table, slice)) dish->slices.insert(number);
  }
  for (const auto& germ : view.pictures("MP_PA_Germs_")) {
    if (Dish* dish = dishUnder(table, germ)) dish->hasGerm = true;
  }
  return table;
}

bool DuelPlayer::makeMove() {
  Table table = Table::of(game_.view());
  for (const Dish& pan : table.pans) {
    // A touch would take the slices that lie with it instead.
    if (!pan.hasGerm || !pan.slices.empty()) continue;
    drag(pan.center, std::ranges::max_element(table.theirs, {}, fill)->center);
    ++germsThrown_;
    return true;
  }

  std::ranges::stable_sort(table.mine, std::greater(), fill);
  for (const Dish& plate : table.mine) {
    for (const Dish& pan : table.pans) {
      // Skips a pan that would add nothing new. An empty pan is skipped too, since every set
      // includes the empty one.
      if (std::ranges::includes(plate.slices, pan.slices)) continue;
      drag(pan.center, plate.center);
      return true;
    }
  }
  return false;
}

bool DuelPlayer::playToTheEnd(Seconds limit) {
  for (Seconds played = 0; played < limit; played += pause_) {
    if (game_.screen() != "MP_PlayArea") return true;
    // A drag takes game time as well, so it counts towards the limit.
    if (makeMove()) played += stepsInDrag_ * engine::stepTime;
    game_.wait(pause_);
  }
  return false;
}

void DuelPlayer::drag(Vec2 from, Vec2 to) {
  game_.down(from);
  // With 12 steps the touch is held at 0/12 to 11/12 of the way, and the move after the loop
  // covers the rest.
  for (int step = 0; step < stepsInDrag_; ++step) {
    game_.move(lerp(from, to, static_cast<double>(step) / stepsInDrag_));
    game_.step();
  }
  game_.move(to);
  game_.up(to);
}

}  // namespace duel_test
