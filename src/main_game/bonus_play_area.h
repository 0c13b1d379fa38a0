// The play area of a bonus dish: three full plates of it against a short clock, and then a
// "well done" over the board. Owned by its scene.
#pragma once

#include "main_game/play_area.h"

namespace main_game {

class TargetIcon;

class Bonus_PlayArea : public PlayArea {
public:
  /// Plays dish globals.isWhichBonusSelect.
  static engine::ScenePtr createScene() { return sceneOf<Bonus_PlayArea>(); }
  Bonus_PlayArea();

private:
  void onTouchesBegan(engine::Vec2 touchPoint) override;
  void onTouchesEnded(engine::Vec2 touchPoint) override;

  void countPizza(int kind) override;
  void win();
  void showWin();
  void showWellDone();
  void goBack() override;

  TargetIcon* target_;
  Node* wellDone_;
  engine::Sprite* closeButton_;
  bool boardCovered_ = false;
};

}  // namespace main_game
