// The cutter throw's grid of levels, open as far as the save says. The way back leads to the hub.
#pragma once

#include "app/level_grid_screen.h"

namespace cutter_throw {

class Pizza_Hit_LevelScreen : public app::LevelGridScreen {
public:
  static engine::ScenePtr createScene() { return sceneOf<Pizza_Hit_LevelScreen>(); }
  Pizza_Hit_LevelScreen();

private:
  void openLevel(int level) override;
  void onTouchesEnded(engine::Vec2 touchPoint) override;
  void onKeyReleased() override;
  void goToHub();

  engine::Sprite* backButton_;
};

}  // namespace cutter_throw
