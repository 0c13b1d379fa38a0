// The cutter throw's numbers that are rules: the pull that makes the broken pieces fall, the sizes
// of the bodies that meet, how the launcher sweeps and a thrown cutter flies, how long a level
// takes to be decided, and what a broken pizza scores. What each level holds and how it moves are
// tables of their own: `levelCount` and the layouts in level_layouts.h and level_layouts.cpp, the
// motions in level_motions.cpp; the kinds of body are in bodies.h.
#pragma once

#include <array>

#include "engine/geometry.h"
#include "engine/time.h"

namespace cutter_throw {

/// Only the broken pieces feel it: pizzas, bombs and cutters move by their actions alone.
inline constexpr engine::Vec2 gravity{0, -1500};

// The pizzas and the bodies that meet, all of them round.
struct PizzaSize {
  double scale;
  double radius;
};
/// A pizza is drawn at one of these, each as likely, so the middle size comes up twice as often.
inline constexpr std::array<PizzaSize, 4> pizzaSizes{{{0.6, 40}, {0.7, 49}, {0.7, 49}, {0.8, 55}}};
/// Of kinds 1 to this, drawn for each pizza.
inline constexpr int pizzaKinds = 5;
inline constexpr double bombRadius = 40;
inline constexpr double cutterRadius = 25;

// The launcher sweeps out to the right end at first, and then to and fro between the ends.
inline constexpr double sweepLeft = 70;
inline constexpr double sweepRight = 700;
inline constexpr engine::Seconds firstSweepTime = 0.5;
inline constexpr engine::Seconds sweepTime = 1;

/// A thrown cutter flies straight up to this height, well above the miss line.
inline constexpr double flightTop = 1400;
inline constexpr engine::Seconds flightTime = 0.8;

/// A break is followed by a look at whether every pizza is broken.
inline constexpr engine::Seconds completionCheckDelay = 1.0;
/// From a miss or a bomb to the result screen.
inline constexpr engine::Seconds failureDelay = 1.0;

/// The result screen's score is this for each pizza broken in the series.
inline constexpr int pointsForPizza = 10;

}  // namespace cutter_throw
