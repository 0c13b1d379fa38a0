// The bar that shows the time left, in its frame. Owned by the play area, which it tells when the
// time is up.
#pragma once

#include <functional>

#include "engine/progress_timer.h"

namespace main_game {

class Countdown : public engine::Sprite {
public:
  /// Starts full, and running.
  Countdown(engine::Seconds duration, std::function<void()> onTimeUp);

  /// The reward for a full plate.
  void refill();
  void pause() { bar_->pauseActions(); }
  void resume() { bar_->resumeActions(); }
  void stop() { bar_->stopAllActions(); }

private:
  void runDown();

  engine::Seconds duration_;
  std::function<void()> onTimeUp_;
  engine::ProgressTimer* bar_;
};

}  // namespace main_game
