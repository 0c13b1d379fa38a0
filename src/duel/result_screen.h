// Follows every duel, won or lost: the winner's colour pushes back the loser's, and a win is
// counted. Continue goes to matchmaking for the next duel; the back key leads to the title.
#pragma once

#include "app/screen.h"

namespace duel {

class LevelFail : public app::Screen {
public:
  static engine::ScenePtr createScene() { return sceneOf<LevelFail>(); }
  LevelFail();

private:
  struct Side;

  void addSide(const Side& side, bool won);
  void addTitle(bool playerHasWon);
  engine::Sprite* addGrowing(const std::string& pictureName, double y);

  void onTouchesEnded(engine::Vec2 touchPoint) override;
  void onKeyReleased() override;

  engine::Sprite* continueButton_;
};

}  // namespace duel
