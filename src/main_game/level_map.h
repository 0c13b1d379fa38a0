// The levels as pins along a road, on a map twice the window's height that is dragged, or turned
// by the wheel, up and down. Owned by its scene.
#pragma once

#include "app/screen.h"

namespace engine {
class ScrollView;
}

namespace main_game {

class XQ_Level_Screen : public app::Screen {
public:
  static engine::ScenePtr createScene() { return sceneOf<XQ_Level_Screen>(); }
  XQ_Level_Screen();

private:
  void addPin(int level);
  void openObjective();
  void openTitle();

  void onTouchesBegan(engine::Vec2 touchPoint) override;
  void onTouchesEnded(engine::Vec2 touchPoint) override;
  void onKeyReleased() override;

  engine::ScrollView* scroll_;
  /// What scrolls: the map and its pins.
  Node* map_;
  engine::Sprite* back_;
  /// From level 1 to the highest open one.
  std::vector<engine::Sprite*> openPins_;
};

}  // namespace main_game
