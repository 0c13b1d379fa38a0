// Stands between a menu and an arcade game for two seconds, and then opens the screen that its
// caller has named in globals.WhichSubLevelOpen.
#pragma once

#include "app/screen.h"

namespace shell {

class PizzaHit_Loading : public app::Screen {
public:
  static engine::ScenePtr createScene() { return sceneOf<PizzaHit_Loading>(); }
  PizzaHit_Loading();

private:
  void openDestination();
};

}  // namespace shell
