// The box cutter's play screen. Round after round a pizza is thrown up, to be cut exactly as the
// card asks before any of it falls; a wrong cut, a dropped piece or a bomb costs a life.
#pragma once

#include "app/screen.h"
#include "box_cutter/blade.h"
#include "box_cutter/displays.h"
#include "box_cutter/pieces.h"
#include "box_cutter/power_ups.h"
#include "box_cutter/targets.h"
#include "engine/particle_system.h"
#include "engine/physics/physics_world.h"

namespace box_cutter {

class Pizza_Cutter_Box : public app::Screen {
public:
  static engine::ScenePtr createScene() { return sceneOf<Pizza_Cutter_Box>(); }
  Pizza_Cutter_Box();

private:
  engine::Sprite& addKitchen();
  void update();

  // Input, and the ways out.
  void onTouchesBegan(engine::Vec2 touchPoint) override;
  void onTouchesMoved(engine::Vec2 touchPoint) override { blade_->fingerMoved(touchPoint); }
  void onTouchesEnded(engine::Vec2 touchPoint) override { blade_->fingerUp(touchPoint); }
  void onTouchesCancelled() override { blade_->fingerGone(); }
  void onKeyReleased() override;
  void pauseInput();
  void stopPlay();

  // Cutting.
  void onContactBegin(engine::Body& first, engine::Body& second);
  void cutPiece(engine::Node& piece, void (Pizza_Cutter_Box::*makePieces)());
  void makeHalves();
  void makeSmallPieces();
  void makeExtraSmallPieces();

  // The round.
  void drawTarget();
  void startRound();
  void checkRound();
  void succeed();
  void fault();
  void endRound();
  void gameOver();

  // In the order they are built, since some are built from those before them. Their z-orders, not
  // this order, say how they are drawn: the background, the back button, the displays and the
  // pieces at 0; the blade's trail and the extras at 2; the table and its roller in front of them
  // at 5; the red warning at 10; the splash and the sparks at 20.
  int pizzaStyle_;
  Warning warning_;
  engine::Sprite* backButton_;
  ScoreDisplay scoreDisplay_;
  TargetDisplay targetDisplay_;
  Lives lives_;
  Blade* blade_;
  Pieces pieces_;
  PowerUps* powerUps_;
  engine::ParticleSystem* toppingSplash_;
  engine::ParticleSystem* cutSparks_;
  engine::PhysicsWorld* world_;

  int score_ = 0;
  int targetId_ = 1;
  Done done_;
  bool easyTargetNext_ = false;
  bool topBandReached_ = false;

  // Of the last piece cut.
  engine::Vec2 cutPoint_;
  int cutRotation_ = 0;
};

}  // namespace box_cutter
