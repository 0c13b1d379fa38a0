#include "platform/step_clock.h"

#include <cmath>
#include <random>

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::chrono_literals;
using std::chrono::nanoseconds;

struct Minute {
  int steps = 0;
  int frames = 0;
};

/// The main loop on a made-up display (0 for no vsync), with up to 3 ms of jitter at each waking.
Minute playAMinute(double refreshRate) {
  std::mt19937 random(1);
  const auto jitter = [&] { return nanoseconds(random() % 3'000'000); };
  const StepClock::Time start;
  StepClock clock(start);
  Minute minute;
  for (StepClock::Time now = start; now < start + 60s; ++minute.frames) {
    now = std::max(now, clock.nextStep()) + jitter();
    minute.steps += clock.takeSteps(now);
    now += 2ms;  // Drawing.
    if (refreshRate > 0) {
      const nanoseconds refresh(std::lround(1e9 / refreshRate));
      now += refresh - (now - start) % refresh;
    }
  }
  return minute;
}

TEST(StepClock, RunsSixtyStepsASecondOnEveryDisplayWithNoJudder) {
  for (const double rate : {0.0, 30.0, 59.94, 60.0, 60.05, 75.0, 144.0}) {
    SCOPED_TRACE(rate);
    const Minute minute = playAMinute(rate);
    EXPECT_NEAR(minute.steps, 3600, 2);
    // A frame takes two steps only as often as a slow display makes it.
    EXPECT_NEAR(minute.frames, 60 * (rate > 0 ? std::min(rate, 60.0) : 60), 2);
  }
}

TEST(StepClock, ForgetsMostOfAStall) {
  const StepClock::Time start;
  StepClock clock(start);
  EXPECT_EQ(clock.takeSteps(start + 10s), StepClock::mostStepsAtOnce);
  EXPECT_EQ(clock.takeSteps(start + 10s), 0);
  EXPECT_EQ(clock.takeSteps(start + 10s + StepClock::step), 1);
}

}  // namespace
}  // namespace platform
