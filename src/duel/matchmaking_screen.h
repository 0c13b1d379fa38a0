// Shuffles through the avatars, stops on the computer's face and name for the coming duel, and then
// opens it. It takes no input, and cannot be cancelled.
#pragma once

#include "app/screen.h"

namespace duel {

class MultiPlayArea_Start : public app::Screen {
public:
  static engine::ScenePtr createScene() { return sceneOf<MultiPlayArea_Start>(); }
  MultiPlayArea_Start();

private:
  engine::Label* addName(const std::string& name, engine::Vec2 position);
  void stopShuffle();
  void startDuel();

  std::vector<std::string> shuffleFrames_;
  engine::Sprite* computerPhoto_;
  engine::Label* computerNameLabel_;
};

}  // namespace duel
