// Plays the cutter throw as a patient person would: watches until the motions repeat, and taps when
// a throw will meet a pizza before any bomb. It knows only what the screen shows.
#pragma once

#include "harness/harness.h"

namespace cutter_throw {

class Player {
public:
  explicit Player(harness::Harness& game) : game_(game) {}

  /// Looks at the screen, and perhaps taps. Call it before every step of one attempt.
  void act();
  /// From the play area until the result screen takes input; true if the level was won.
  bool playAttempt();
  /// Restarts after every loss. Returns the attempts it took, or 0 if `limit` were not enough.
  int playUntilWon(int limit);

private:
  /// Where one thing has been seen, frame by frame.
  struct Track {
    std::vector<engine::Vec2> places;
    /// In frames; 0 until the motion has been seen to repeat.
    int period = 0;

    void add(engine::Vec2 place);
    engine::Vec2 ahead(int frames) const;
  };

  static void follow(std::vector<Track>& tracks, const std::vector<harness::Seen>& seen);
  bool hasWatchedEnough() const;
  bool wouldHit(engine::Vec2 launcher) const;

  harness::Harness& game_;
  std::vector<Track> pizzas_;
  std::vector<Track> bombs_;
  int framesWatched_ = 0;
};

}  // namespace cutter_throw
