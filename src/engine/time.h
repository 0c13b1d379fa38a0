// The game's clock. It moves in fixed steps, whatever the display's rate.
#pragma once

namespace engine {

using Seconds = double;

inline constexpr int stepsPerSecond = 60;
inline constexpr Seconds stepTime = 1.0 / stepsPerSecond;

/// Absorbs rounding, so that 0.1 s is six steps and never seven.
inline constexpr Seconds timeTolerance = 1e-7;

/// The steps until `delay` has passed; at least one.
constexpr int stepsIn(Seconds delay) {
  const int steps = static_cast<int>((delay - timeTolerance) * stepsPerSecond) + 1;
  return steps < 1 ? 1 : steps;
}

}  // namespace engine
