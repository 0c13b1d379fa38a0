// The slice rush's numbers that are rules: how a topping or a chilli comes down the belt, when the
// next one follows, how soon a full pizza fails and a served order wins, when a failure offers a
// continue, and how many chillis a new player holds. What each level asks for is a table of its
// own: `levelCount` and the combinations in levels.h and levels.cpp, the slices to match in
// SliceRush_LevelData.plist. The slices and slots of the pizza are in pizza_slots.h.
#pragma once

#include "engine/time.h"

namespace slice_rush {

// A topping rides in to wait above the pizza, and then sinks onto it unless a tap drops it at once.
// In the tutorial it rides in faster and waits until the last page.
inline constexpr engine::Seconds toppingArrival = 1.0;
inline constexpr engine::Seconds tutorialToppingArrival = 0.5;
inline constexpr engine::Seconds sinkingTime = 4.0;
inline constexpr engine::Seconds dropTime = 0.2;
/// A chilli cannot be dropped: it comes in quicker and sinks at its own pace.
inline constexpr engine::Seconds chilliArrival = 0.2;
inline constexpr engine::Seconds chilliSinking = 3.0;

/// From a landing, a topping's or a chilli's, to the next topping.
inline constexpr engine::Seconds nextToppingDelay = 0.2;
/// From the tap that spends a chilli to the chilli.
inline constexpr engine::Seconds chilliDelay = 0.1;

/// A topping that finds its slice full fails failureDelay after its landing: 0.5 s. A landing that
/// leaves the pizza full, even one that serves a slice or finds its slice full, is looked at
/// fullPizzaCheckDelay after it and fails failureDelay later: 0.6 s, for that look starts the
/// failure's timer again.
inline constexpr engine::Seconds fullPizzaCheckDelay = 0.1;
inline constexpr engine::Seconds failureDelay = 0.5;
/// From a served slice to the look at whether the order is complete.
inline constexpr engine::Seconds completionCheckDelay = 1.0;

/// Every third result screen offers none.
inline constexpr int resultsPerSkippedOffer = 3;
inline constexpr int mostSlicesLeftForContinue = 3;

/// `resultsShown` counts this failure's screen.
constexpr bool isContinueOffered(int resultsShown, int slicesLeft) {
  return resultsShown % resultsPerSkippedOffer != 0 && slicesLeft <= mostSlicesLeftForContinue;
}

/// Written by the first launch; app/ has it from the table of routes.
inline constexpr int startingChillis = 1;

}  // namespace slice_rush
