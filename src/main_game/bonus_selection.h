// The collection of bonus dishes, all open from the start: a touch on one plays it. Owned by its
// scene.
#pragma once

#include "app/screen.h"

namespace main_game {

class Bonus_Selection : public app::Screen {
public:
  static engine::ScenePtr createScene() { return sceneOf<Bonus_Selection>(); }
  Bonus_Selection();

private:
  void onTouchesBegan(engine::Vec2 touchPoint) override;
  void onKeyReleased() override;

  engine::Sprite* back_;
  std::vector<engine::Sprite*> dishes_;
};

}  // namespace main_game
