// The rules of the pizza: which toppings lie on its six slices, and what a landing does to them.
// Owned by the board, whose Pizza shows it.
#pragma once

#include "slice_rush/levels.h"

namespace slice_rush {

inline constexpr int sliceCount = 6;
inline constexpr int slotsPerSlice = 3;

/// Slices and slots count from 0.
class PizzaSlots {
public:
  struct Landing {
    enum Outcome { placed, matched, noRoom };

    Outcome outcome;
    int slot = 0;  ///< The one that took the topping, if there was room.
    /// Every slot held a topping after the landing. A slice served by it counts as full, for its
    /// toppings are still on show while it is cut.
    bool pizzaFull = false;
  };

  /// A slice that matches is served, and so is empty at once. One that is full and matches nothing
  /// stays as it is.
  Landing land(int slice, int toppingId, const Combinations& combinations);
  void clear(int slice) { slices_.at(slice).clear(); }
  bool isFull() const;

private:
  std::array<std::vector<int>, sliceCount> slices_;
};

}  // namespace slice_rush
