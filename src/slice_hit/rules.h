// The slice hit's numbers that are rules: the flight of a thrown slice and the wait for the next
// throw, how a slice is found over the plate and sticks to it, how the hurdle turns, how soon a
// round ends, and when a lost round offers a continue. How fast the plate turns and how many slices
// a round asks for, by the best round, are the table in difficulty.cpp, which also says which
// rounds of a run have no hurdle.
#pragma once

#include "engine/time.h"

namespace slice_hit {

/// From the throwing point to the plate's centre.
inline constexpr engine::Seconds flightTime = 0.5;
/// A throw switches input off for this long, so that a second throw can leave before the first
/// has arrived.
inline constexpr engine::Seconds reloadTime = 0.4;

/// How often a flying slice is tested for being over the plate.
inline constexpr engine::Seconds stickTestPeriod = 0.1;
/// From the moment a slice is over the plate until it turns with it.
inline constexpr engine::Seconds stickDelay = 0.4;
/// How much of the plate's turning in that time is made up for.
inline constexpr int framesOfLead = 20;
/// From a stick to its count against the round's target.
inline constexpr engine::Seconds countDelay = 0.1;

// The hurdle turns by one of two turns in hurdleTurnTime, the first one time in three, and draws
// anew after a wait of whole seconds from the shortest to the longest.
inline constexpr double hurdleTurnForward = 720;
inline constexpr double hurdleTurnBack = -360;
inline constexpr engine::Seconds hurdleTurnTime = 10;
inline constexpr int shortestHurdleWait = 5;
inline constexpr int longestHurdleWait = 10;

/// From the winning count to the next round.
inline constexpr engine::Seconds wonRoundDelay = 1.0;
/// From a slice's crash to the level-over screen.
inline constexpr engine::Seconds lostRoundDelay = 1.5;

// A continue is offered on every other level-over screen since the game started, the first, the
// third and so on, once this many rounds have been won since the last offer.
inline constexpr int winsForAnOffer = 3;
inline constexpr int levelOversPerOffer = 2;

}  // namespace slice_hit
