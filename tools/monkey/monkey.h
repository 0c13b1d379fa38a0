// Plays the game at random, from a seed: taps, double taps, drags, back keys, typing, minimising
// and every outcome of a video. It stays on each screen for a while and then looks for the way out.
#pragma once

#include <limits>

#include <fmt/core.h>

#include "engine/random.h"
#include "monkey/watchdog.h"

namespace monkey {

class Monkey {
public:
  /// Launches the game on a save that the seed picks: new, far advanced, or full of nonsense.
  explicit Monkey(std::uint32_t seed, const std::string& saveFolder = "");

  /// Throws std::runtime_error at the first fault, with the seed and the time in its message.
  void play(engine::Seconds time);
  /// One gesture and the pause after it.
  void act();

  /// From this game time on, prints each gesture, and each change of screen or of the input switch.
  void traceFrom(engine::Seconds time) { traceFrom_ = time; }

  const Watchdog& watchdog() const { return watchdog_; }
  harness::Harness& game() { return game_; }

private:
  void prepareSave();
  void pass(int steps);
  bool chance(int percent) { return random_.integer(1, 100) <= percent; }
  bool wantsToLeave() const { return watchdog_.timeOnScreen() > stay_; }
  bool isHomesick() const;

  engine::Vec2 pickPoint();
  void tap(engine::Vec2 point);
  void drag();
  void type();
  void back();
  template <class... Args>
  void trace(fmt::format_string<Args...> format, Args&&... args);

  std::uint32_t seed_;
  engine::Random random_;
  harness::Harness game_;
  Watchdog watchdog_{game_};
  engine::Seconds stay_ = 0;
  int visit_ = -1;
  int lastHubVisit_ = 0;
  engine::Seconds traceFrom_ = std::numeric_limits<double>::infinity();
  std::string tracedScreen_;
  bool tracedInput_ = false;
};

}  // namespace monkey
