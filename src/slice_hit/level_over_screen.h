// The end of a run: its score, a crying pizza, and the ways to start again or go home. Now and then
// it offers to go on with the run in return for watching a video.
#pragma once

#include "app/screen.h"
#include "app/video_continue.h"

namespace slice_hit {

class SliceHit_LevelOver : public app::Screen {
public:
  static engine::ScenePtr createScene() { return sceneOf<SliceHit_LevelOver>(); }
  SliceHit_LevelOver();

private:
  void onTouchesEnded(engine::Vec2 touchPoint) override;
  void onKeyReleased() override;
  void goHome();
  void startRound();

  engine::Sprite* restart_;
  engine::Sprite* continue_;
  engine::Sprite* home_;
  app::VideoContinue* video_;
};

}  // namespace slice_hit
