// Turns real time into the game's fixed steps. The main loop owns it, sleeps until a step is due
// and so never draws a frame without one: an early frame waits instead of repeating the last.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace platform {

class StepClock {
public:
  using Time = std::chrono::steady_clock::time_point;

  static constexpr std::chrono::nanoseconds step{1'000'000'000 / 60};
  /// After a longer stall the game goes on from where it was, rather than racing to catch up.
  static constexpr int mostStepsAtOnce = 4;

  explicit StepClock(Time now) : nextStep_(now) {}

  Time nextStep() const { return nextStep_; }

  /// The number of steps to run now.
  int takeSteps(Time now) {
    if (now < nextStep_) return 0;
    const std::int64_t due = 1 + (now - nextStep_) / step;
    nextStep_ += due * step;
    return static_cast<int>(std::min<std::int64_t>(due, mostStepsAtOnce));
  }

private:
  Time nextStep_;
};

}  // namespace platform
