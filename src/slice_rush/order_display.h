// What the level asks for: a model slice for each combination, and the number of slices still to
// make. A child of the board.
#pragma once

#include "engine/label.h"
#include "slice_rush/levels.h"

namespace slice_rush {

/// Every number on the board has at least two digits.
std::string twoDigits(int number);

class OrderDisplay : public engine::Node {
public:
  OrderDisplay(const Combinations& combinations, int slicesLeft);

  void showSlicesLeft(int slicesLeft);

private:
  engine::Label* slicesLeftLabel_;
};

}  // namespace slice_rush
