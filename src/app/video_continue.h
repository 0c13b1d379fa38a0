// The offer to play on after watching a video: dims the screen while it waits for the video's
// outcome, and gives up after 10 s. A result screen adds one last, over its buttons.
#pragma once

#include "engine/progress_timer.h"

namespace app {

class VideoContinue : public engine::Node {
public:
  /// `grant` is called once a video has been watched to its end.
  explicit VideoContinue(std::function<void()> grant);

  /// Shows Continue in the place of Home for as long as the ring takes to run out.
  static void offer(engine::ProgressTimer& ring, Node& continueButton, Node& homeButton);

  void watchVideo();

private:
  void poll();
  void giveUpWaiting() { endWait(); }
  void endWait();

  std::function<void()> grant_;
};

}  // namespace app
