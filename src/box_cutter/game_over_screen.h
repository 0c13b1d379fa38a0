// Shows the score of the game that has just ended, and saves it if it is the best. It is pushed
// over that game, which both its buttons release. The back key does nothing here.
#pragma once

#include "app/screen.h"

namespace box_cutter {

class PizzaCutter_GameOver : public app::Screen {
public:
  static engine::ScenePtr createScene() { return sceneOf<PizzaCutter_GameOver>(); }
  PizzaCutter_GameOver();

private:
  void onTouchesEnded(engine::Vec2 touchPoint) override;
  void onKeyReleased() override { disableBackKey(); }

  engine::Sprite* restartButton_;
  engine::Sprite* homeButton_;
};

}  // namespace box_cutter
