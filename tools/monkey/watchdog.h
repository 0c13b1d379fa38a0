// Looks at the game after every step, and throws when it has gone wrong in a way that would not
// crash it: input that stays off, a screen with no way out, or something that keeps growing.
#pragma once

#include <map>
#include <string>

#include "harness/harness.h"

namespace monkey {

class Watchdog {
public:
  explicit Watchdog(harness::Harness& game) : game_(game) {}

  void check();

  engine::Seconds time() const { return static_cast<double>(steps_) * engine::stepTime; }
  engine::Seconds timeOnScreen() const { return time() - arrival_; }
  int visitCount() const { return visitCount_; }
  /// By the class of the screen or popup: in how many visits it was seen.
  const std::map<std::string, int>& visits() const { return visits_; }
  /// Of everything drawn and heard so far. Two runs that differ, differ in this.
  std::size_t fingerprint() const { return fingerprint_; }
  /// By the screen on which it began (the incoming one, in a transition): the longest spell without
  /// input.
  const std::map<std::string, engine::Seconds>& longestSpells() const { return longestSpells_; }

private:
  void inspect();
  /// Throws if a level, a best round or the duels won fell, or a level rose by more than one win.
  void checkProgress();

  harness::Harness& game_;
  long steps_ = 0;
  engine::NodeRef<engine::Scene> scene_;
  engine::Seconds arrival_ = 0;
  engine::Seconds lastInput_ = 0;
  int visitCount_ = 0;
  std::map<std::string, int> visits_;
  std::map<std::string, int> lastVisit_;
  std::size_t fingerprint_ = 0;
  std::map<std::string, int> progress_;
  std::string spellScreen_;
  std::map<std::string, engine::Seconds> longestSpells_;
};

}  // namespace monkey
