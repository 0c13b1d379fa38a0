// Plays a duel as a person would: by looking at the screen and dragging.
#pragma once

#include <set>

#include "harness/harness.h"

namespace duel_test {

/// A pan or a plate, and the numbers (1 to 6) of the slices that rest on it.
struct Dish {
  engine::Vec2 center;
  std::set<int> slices;
  bool hasGerm = false;
};

/// The duel's table as it is seen; each row from left to right.
struct Table {
  std::vector<Dish> pans;
  std::vector<Dish> mine;
  std::vector<Dish> theirs;
  /// Slices and germs that rest on no dish.
  int strays = 0;

  static Table of(const harness::View& view);
};

class DuelPlayer {
public:
  /// `pause` is how long it looks at the table between moves.
  explicit DuelPlayer(harness::Harness& game, engine::Seconds pause = 0.3, int stepsInDrag = 12)
      : game_(game), pause_(pause), stepsInDrag_(stepsInDrag) {}

  /// Throws the germ if it can, or else adds a slice to the fullest plate that takes one.
  bool makeMove();
  /// False if the duel is still going on after `limit`.
  bool playToTheEnd(engine::Seconds limit = 600);

  int germsThrown() const { return germsThrown_; }

private:
  void drag(engine::Vec2 from, engine::Vec2 to);

  harness::Harness& game_;
  engine::Seconds pause_;
  int stepsInDrag_;
  int germsThrown_ = 0;
};

}  // namespace duel_test
