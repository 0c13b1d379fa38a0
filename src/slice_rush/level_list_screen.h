// The slice rush's hundred levels, between the hub and the board.
#pragma once

#include "app/level_grid_screen.h"

namespace slice_rush {

class SliceRush_LevelScreen : public app::LevelGridScreen {
public:
  static engine::ScenePtr createScene() { return sceneOf<SliceRush_LevelScreen>(); }
  SliceRush_LevelScreen();

private:
  void openLevel(int level) override;
  void onTouchesBegan(engine::Vec2 touchPoint) override;
  void onKeyReleased() override;

  engine::Sprite* back_;
};

}  // namespace slice_rush
