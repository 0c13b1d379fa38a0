// Ends every attempt, won or lost as globals.PhCompleted says. Shows the score of the series, which
// a loss resets, and leads on to a level, the cutter chooser or the level grid.
#pragma once

#include "app/screen.h"

namespace cutter_throw {

class Pizza_Hit_LevelFailed : public app::Screen {
public:
  static engine::ScenePtr createScene() { return sceneOf<Pizza_Hit_LevelFailed>(); }
  Pizza_Hit_LevelFailed();

private:
  void onTouchesEnded(engine::Vec2 touchPoint) override;
  void onKeyReleased() override;
  void sceneUncovered() override { enableInput(); }
  void playOn();

  /// Restart, or Next.
  engine::Sprite* mainButton_;
  engine::Sprite* chooserButton_;
};

}  // namespace cutter_throw
