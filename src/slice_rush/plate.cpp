/*
 * Takes toppings onto slices, refuses one when its slice is full, and empties a slice whose
 * toppings make up a target.
 */
#include "slice_rush/plate.h"

#include <algorithm>

namespace slice_rush {

Plate::Landing Plate::land(int slice, int toppingId, const Combinations& targets) {
  std::vector<int>& toppings = slices_.at(slice);
  // The next free slot equals the number already there: with two toppings down, the third goes to
  // slot 2.
  const int slot = static_cast<int>(toppings.size());
  if (slot == slotsPerSlice) return {.outcome = Landing::noRoom, .plateFull = isFull()};

  toppings.push_back(toppingId);
  // Must come before the clear below, which would make a plate just filled look unfilled.
  const bool plateFull = isFull();
  const bool matches = std::ranges::any_of(targets, [&](const Combination& target) {
    return std::ranges::is_permutation(toppings, target);
  });
  if (matches) toppings.clear();
  return {.outcome = matches ? Landing::matched : Landing::placed,
          .slot = slot,
          .plateFull = plateFull};
}

bool Plate::isFull() const {
  return std::ranges::all_of(slices_,
                             [](const auto& toppings) { return toppings.size() == slotsPerSlice; });
}

}  // namespace slice_rush
