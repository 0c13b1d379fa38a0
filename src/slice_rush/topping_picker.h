// Chooses each topping from the level's combinations, and breaks up runs of one kind. Owned by the
// board.
#pragma once

#include <functional>

#include "slice_rush/levels.h"

namespace slice_rush {

class ToppingPicker {
public:
  /// A whole number between two others, both included.
  using Dice = std::function<int(int, int)>;

  explicit ToppingPicker(Dice dice) : dice_(std::move(dice)) {}

  /// The id of the next topping.
  int nextTopping(const Combinations& combinations);

private:
  /// From the first `choices` of the combinations.
  void draw(const Combinations& combinations, int choices);

  Dice dice_;
  int nextToppingId_ = 0;
  int lastToppingId_ = 0;
  /// A draw that brings this id is made again. It is the last id to be drawn twice running, and the
  /// id that a redraw brings takes its place.
  int blockedToppingId_ = 0;
};

}  // namespace slice_rush
