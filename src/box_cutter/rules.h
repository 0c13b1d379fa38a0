// The box cutter's numbers that are rules: the pull on what is thrown, the lives, the blade's
// reach, the pace of a round and the arc of its throws, and what the bomb, the clock and the 2X
// item are and do. What a round may ask for and what it pays, and which targets come up at a score,
// are the table and the rules in targets.h and targets.cpp.
#pragma once

#include "engine/geometry.h"
#include "engine/time.h"

namespace box_cutter {

// Gravity grows once a score has reached the top band, and is weak while a clock's period runs.
inline constexpr engine::Vec2 usualGravity{0, -200};
inline constexpr engine::Vec2 topBandGravity{0, -250};
inline constexpr engine::Vec2 clockGravity{0, -50};

inline constexpr int startingLives = 3;
inline constexpr double bladeRadius = 10;
/// After a cut the blade is out of play and input off for this long.
inline constexpr engine::Seconds cutPause = 0.1;

// The round: its first pizza comes a while after the start; at a round's end the next target is
// drawn, and then the next pizza thrown.
inline constexpr engine::Seconds firstPizzaDelay = 1.0;
inline constexpr engine::Seconds nextTargetDelay = 0.5;
inline constexpr engine::Seconds nextPizzaDelay = 1.0;

// A pizza rises in an arc of jumpHeight to its top, from where it falls; the floor cannot take it
// until pizzaSafeTime after it was thrown. A second pizza rises less high.
inline constexpr engine::Seconds pizzaRiseTime = 1.5;
inline constexpr engine::Seconds pizzaSafeTime = 3.0;
inline constexpr double pizzaTop = 1100;
inline constexpr double secondPizzaTop = 921;
inline constexpr double jumpHeight = 350;

// Each round draws from 1 to powerUpDraws, even while a period runs, and throws what it drew only
// while none runs: up to lastBombDraw a bomb, and one draw each a clock or a 2X item. What a seed
// deals, in a period and after it, counts on that draw being made in every round.
inline constexpr int powerUpDraws = 20;
inline constexpr int lastBombDraw = 9;
inline constexpr int clockDraw = 10;
inline constexpr int twoXDraw = 15;

// They rise in an arc as a pizza does, in itemRiseTime: a bomb after a wait of one to two seconds
// and higher, a clock or a 2X item after itemWait.
inline constexpr engine::Seconds itemRiseTime = 1.0;
inline constexpr double bombTop = 1000;
inline constexpr double itemTop = 921;
inline constexpr engine::Seconds itemWait = 0.5;
inline constexpr double bombRadius = 60;
inline constexpr double clockRadius = 60;
inline constexpr double twoXRadius = 70;

/// A clock slows the fall, and a 2X item doubles the points, for this long.
inline constexpr int periodSeconds = 15;
/// In a clock's period the red warning flashes each second from when this many are left.
inline constexpr int warningSeconds = 3;

}  // namespace box_cutter
