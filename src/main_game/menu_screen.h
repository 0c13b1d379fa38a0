// The main game's menu: Play, Duel, the bonus collection and the way back to the hub. Owned by its
// scene.
#pragma once

#include "app/screen.h"

namespace main_game {

class FitSlice_LevelScreen : public app::Screen {
public:
  static engine::ScenePtr createScene() { return sceneOf<FitSlice_LevelScreen>(); }
  FitSlice_LevelScreen();

private:
  engine::Sprite* addPulsingButton(const std::string& pictureName, engine::Vec2 position,
                                   engine::Seconds rest);
  void playHighestOpenLevel();
  void openHub();

  void onTouchesEnded(engine::Vec2 touchPoint) override;
  void onKeyReleased() override;

  engine::Sprite* back_;
  engine::Sprite* bonus_;
  engine::Sprite* play_;
  engine::Sprite* duel_;
};

}  // namespace main_game
