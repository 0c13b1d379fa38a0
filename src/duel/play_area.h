// The duel: the player (below) and the computer (above) race to fill their plates from three shared
// pans. The screen and its scoring are in play_area.cpp, the two sides' moves in player_moves.cpp
// and computer_moves.cpp.
#pragma once

#include <optional>
#include <set>

#include "app/screen.h"
#include "duel/germ.h"
#include "duel/pan.h"
#include "duel/score_bar.h"
#include "engine/particle_system.h"

namespace duel {

class MP_PlayArea : public app::Screen {
public:
  static engine::ScenePtr createScene() { return sceneOf<MP_PlayArea>(); }
  MP_PlayArea();

private:
  using Plates = std::vector<Plate>;

  void addScoreboard();
  void addBoard();

  // The player's moves
  void onTouchesBegan(engine::Vec2 touchPoint) override;
  void onTouchesMoved(engine::Vec2 touchPoint) override;
  void onTouchesEnded(engine::Vec2 touchPoint) override;
  void onTouchesCancelled() override { letGo(); }
  void onKeyReleased() override;
  void dropSlices();
  void dropGerm();
  void letGo();
  void leaveToMenu();

  // The computer's moves
  void makeComputerMove();
  void takeFirstSliceThatFits();
  void takeSlice(Pan& pan, int sixth, Plate& plate);
  void claimGerm();
  void putGermOnPan();
  void spoilPlayerPlate();

  // What follows a move
  void spoil(Plate& plate);
  void completeFullPlates();
  void complete(Plate& plate, ScoreBar& bar, Winner side);
  void playPlateAnimation();
  void refillPlayerPans();
  void refillComputerPan();
  void showResult();

  Pace pace() const { return paceFor(playerBar_->score()); }

  // In the order they are drawn from the generator.
  int playerLevel_;
  int computerLevel_;
  int pizzaKind_;
  int platesToWin_;

  std::vector<Pan> pans_;
  Plates playerPlates_;
  Plates computerPlates_;
  ScoreBar* playerBar_;
  ScoreBar* computerBar_;
  Germ* germ_;
  engine::Sprite* back_;
  engine::Sprite* hand_;
  engine::Sprite* plateAnimSprite_;
  engine::ParticleSystem* smokeParticle_;
  engine::ParticleSystem* fireParticle_;

  /// The pan whose slices the player is dragging, if any.
  Pan* grabbedPan_ = nullptr;
  /// A quick player can use a second pan before the first has been refilled.
  std::set<Pan*> playerRefillPans_;

  int computerMoves_ = 0;
  Pan* computerRefillPan_ = nullptr;
  Pan* germSpawnPan_ = nullptr;
  Plate* germTargetPlate_ = nullptr;

  /// Set for the closing second.
  std::optional<Winner> winner_;
};

}  // namespace duel
