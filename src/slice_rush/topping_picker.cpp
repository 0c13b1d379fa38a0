#include "slice_rush/topping_picker.h"

namespace slice_rush {

int ToppingPicker::nextTopping(const Combinations& combinations) {
  draw(combinations, combinations.size() == 1 ? 1 : 2);
  // With three combinations the first draw brings no topping, but it still counts as the last id.
  if (combinations.size() == 3) draw(combinations, 3);
  return nextToppingId_;
}

void ToppingPicker::draw(const Combinations& combinations, int choices) {
  const Combination& drawn = combinations.at(choices == 1 ? 0 : dice_(1, choices) - 1);
  nextToppingId_ = drawn.at(dice_(1, 3) - 1);
  if (nextToppingId_ == blockedToppingId_) nextTopping(combinations);
  if (nextToppingId_ == lastToppingId_) blockedToppingId_ = nextToppingId_;
  lastToppingId_ = nextToppingId_;
}

}  // namespace slice_rush
