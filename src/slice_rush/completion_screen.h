// Follows a won level, when globals.SRSelectedLevel already names the next one: unlocks that, and
// offers to go on or to play the same level again.
#pragma once

#include "slice_rush/result_screen.h"

namespace slice_rush {

/// Opens `level` in the list, if it is not open yet: as soon as the one before it is won.
void unlockLevel(int level);

class SliceRush_LevelCompletion : public ResultScreen {
public:
  static engine::ScenePtr createScene() { return sceneOf<SliceRush_LevelCompletion>(); }
  SliceRush_LevelCompletion();

private:
  void onTouchesEnded(engine::Vec2 touchPoint) override;
  void playSelectedLevel();

  engine::Sprite* next_;
  engine::Sprite* replay_;
};

}  // namespace slice_rush
