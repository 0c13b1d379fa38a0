// The play area of a level: up to three targets, the clean tool, a video for coins, and in some
// levels a tray that turns. Owned by its scene.
#pragma once

#include "main_game/play_area.h"

namespace engine {
class ParticleSystem;
}

namespace main_game {

class TargetIcon;

class XQ_PlayArea : public PlayArea {
public:
  /// Plays level globals.isSelectedLevel, from its full targets.
  static engine::ScenePtr createScene();
  XQ_PlayArea();

  void resume() override;

private:
  void addLevelSign();
  void addTargets();
  void addCleanTool();

  void onTouchesBegan(engine::Vec2 touchPoint) override;
  void onPlateTapped(Plate& plate) override;

  void countPizza(int kind) override;
  void winIfAllTargetsMet();
  void showWin();
  void goBack() override;
  void resumeTurning();

  void onCleanToolTouched();
  void armCleanTool(bool armed);
  void animateCleanTool();
  void cleanPlate(Plate& plate);
  void showCleanHint();
  void hideCleanHint();

  void watchVideo();
  void pollVideo();
  void showBalance();

  std::vector<TargetIcon*> targets_;
  Tool* cleanTool_ = nullptr;
  engine::ParticleSystem* smoke_ = nullptr;
  engine::Sprite* videoButton_;
};

}  // namespace main_game
