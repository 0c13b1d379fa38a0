// The game's one bridge to the advertising service and to the host. It turns a video's reports into
// globals.isVideoRunning and globals.isVideoFlag, which the screen that offered it polls.
#pragma once

#include "engine/services.h"

namespace app {

class Bridge : public engine::AdListener {
public:
  /// Asks for a rewarded video. Clears both flags first, so no earlier video can answer for it.
  static void showRewardedVideo();
  /// Asks the host for its exit dialog.
  static void showExitDialog();

  void reward() override;
  void closing() override;
  void closed() override;
  void loadFailed() override;
};

}  // namespace app
