// The game's title, shown for a moment on the way to the hub: after the splash, and when some
// screens of the main game and the duel send the player home. The other ways home go straight to
// the hub.
#pragma once

#include "app/screen.h"

namespace shell {

class Main_Screen : public app::Screen {
public:
  static engine::ScenePtr createScene() { return sceneOf<Main_Screen>(); }
  Main_Screen();

private:
  void openHub();
};

}  // namespace shell
