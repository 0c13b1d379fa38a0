// Shows what level globals.isSelectedLevel asks for, before it is played. Owned by its scene.
#pragma once

#include "app/screen.h"

namespace main_game {

class Objective_Screen : public app::Screen {
public:
  static engine::ScenePtr createScene() { return sceneOf<Objective_Screen>(); }
  Objective_Screen();

private:
  void onTouchesBegan(engine::Vec2 touchPoint) override;
  void onKeyReleased() override;

  engine::Sprite* back_;
  engine::Sprite* ok_;
};

}  // namespace main_game
