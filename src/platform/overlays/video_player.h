// Plays the built-in clip as a rewarded video, under a countdown and a close button.
#pragma once

#include <functional>

#include "platform/overlays/overlay.h"

namespace engine {
class ProgressTimer;
}

namespace platform {

class VideoPlayer : public Overlay {
public:
  /// `ended` is called once, as the player closes.
  explicit VideoPlayer(std::function<void(bool watchedToTheEnd)> ended);

  void obey(Command command) override;
  bool hidesGame() const override { return true; }

private:
  void countDown();
  void showTimeLeft();

  std::function<void(bool)> ended_;
  engine::ProgressTimer* ring_;
  engine::Label* seconds_;
  int stepsLeft_;
  bool closeAsked_ = false;
};

}  // namespace platform
