// Plays the slice hit as a practised person would: it watches the plate and the hurdle, and throws
// each slice just ahead of the last, to keep one large gap free. It sees only the screen.
#pragma once

#include <optional>

#include "engine/random.h"
#include "harness/harness.h"

namespace slice_hit {

class SliceHitPlayer {
public:
  /// No tap is planned that would lose if it came this many frames early or late.
  static constexpr int slack = 2;

  /// Each tap is off by up to `slack` frames, drawn from `seed`.
  explicit SliceHitPlayer(harness::Harness& game, std::uint32_t seed = 1)
      : game_(game), nerves_(seed) {}

  /// Looks, and taps if it is time to. To be called once before each step; takes no time itself.
  void act();

  // These step the game. Each gives up, with false, after three minutes of it.

  /// Until the next slice leaves the hand.
  bool throwSlice();
  /// True once the next round has come in.
  bool winRound();
  /// Throws at a stuck slice; true once the level-over screen takes input.
  bool loseRound();

private:
  bool playUntil(const std::function<bool()>& isDone);

  harness::Harness& game_;
  engine::Random nerves_;
  bool aimsToCrash_ = false;

  std::string roundSeen_;
  double plateRotation_ = 0;
  double plateSpeed_ = 0;
  int framesToRest_ = 0;
  std::optional<int> framesToTap_;
  int framesWaited_ = 0;
  int throws_ = 0;
};

}  // namespace slice_hit
