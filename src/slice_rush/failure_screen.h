// Pushed over the board of a lost level. Home and Reset release that board; a continue, offered on
// some near misses for a video, goes back to it just as it stood.
#pragma once

#include "app/video_continue.h"
#include "slice_rush/result_screen.h"

namespace slice_rush {

class SliceRush_LevelFiled : public ResultScreen {
public:
  static engine::ScenePtr createScene() { return sceneOf<SliceRush_LevelFiled>(); }
  SliceRush_LevelFiled();

private:
  void onTouchesEnded(engine::Vec2 touchPoint) override;

  engine::Sprite* continue_;
  engine::Sprite* home_;
  engine::Sprite* reset_;
  app::VideoContinue* video_;
};

}  // namespace slice_rush
