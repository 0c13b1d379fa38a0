// Plays the slice rush as a person would: it reads only the screen, acts only by touches, and never
// uses a chilli.
#pragma once

#include <array>

#include "harness/harness.h"

namespace slice_rush {

using Toppings = std::vector<int>;

/// The board as it is seen.
struct BoardSight {
  explicit BoardSight(const harness::View& view);

  std::vector<Toppings> combinations;
  /// Clockwise from the top one.
  std::array<Toppings, 6> slices;
  /// The ids of whatever is on the belts.
  Toppings riders;
  /// Something has left the upper belt, and can be dropped.
  bool isDescending = false;
};

class RushPlayer {
public:
  // Places to tap, in the window.
  static constexpr engine::Vec2 leftSide = harness::tall({100, 340});
  static constexpr engine::Vec2 rightSide = harness::tall({660, 340});
  static constexpr engine::Vec2 middle = harness::tall({384, 600});

  explicit RushPlayer(harness::Harness& game) : game_(game) {}

  /// Pages forwards for as long as there is a page.
  void readTutorial();
  /// Plays until the board gives way to a result; true if the level was won.
  bool playLevel();
  /// Drops everything on the top slice until the level is lost.
  void loseLevel();

  /// Waits for the next topping to start its descent; false if the level ends first.
  bool awaitTopping();
  /// Turns a slice, counted clockwise from the top, under the belt.
  void turnTo(int slice);
  /// Drops the topping, and waits until it has landed.
  void drop();
  BoardSight look() const { return BoardSight(game_.view()); }

private:
  bool isOnBoard() const { return game_.screen() == "Slice_Rush"; }

  harness::Harness& game_;
};

}  // namespace slice_rush
