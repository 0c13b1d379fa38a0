/*
 * Remembers the toppings of each slice in the order they landed, and decides whether a new one is
 * refused, placed or completes a combination.
 */
#include "slice_rush/pizza_slots.h"

#include <algorithm>

namespace slice_rush {

PizzaSlots::Landing PizzaSlots::land(int slice, int toppingId, const Combinations& combinations) {
  std::vector<int>& toppings = slices_.at(slice);
  const int slot = static_cast<int>(toppings.size());
  if (slot == slotsPerSlice) return {.outcome = Landing::noRoom, .pizzaFull = isFull()};

  toppings.push_back(toppingId);
  // Taken before a match empties the slice, or a landing that fills the last slot and serves would
  // not report a full pizza.
  const bool pizzaFull = isFull();
  // Order is ignored but repeats count: 2, 5, 2 matches {5, 2, 2} and not {5, 5, 2}. Fewer than
  // three toppings match nothing.
  const bool matches = std::ranges::any_of(combinations, [&](const Combination& combination) {
    return std::ranges::is_permutation(toppings, combination);
  });
  if (matches) toppings.clear();
  return {.outcome = matches ? Landing::matched : Landing::placed,
          .slot = slot,
          .pizzaFull = pizzaFull};
}

bool PizzaSlots::isFull() const {
  return std::ranges::all_of(slices_,
                             [](const auto& toppings) { return toppings.size() == slotsPerSlice; });
}

}  // namespace slice_rush
