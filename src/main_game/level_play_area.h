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

  void Resume_Timer() override;

private:
  void addLevelPlate();
  void addTargets();
  void addCleanTool();

  void onTouchesBegan(engine::Vec2 touchPoint) override;
  void onPlateTapped(Plate& plate) override;

  void PizzaPattern_Task(int kind) override;
  void Chek_AllTargetDone();
  void Level_Complate_Popup();
  void Replace_LevelScreen() override;
  void Resume_RotatRotation();

  void onCleanToolTouched();
  void armCleanTool(bool armed);
  void Cleaning_Tool_Animation();
  void Cleaning_Plate(Plate& plate);
  void Clean_HintShow();
  void Clean_HintHide();

  void Replace_Video();
  void pollVideo();
  void ScoreUpdate();

  std::vector<TargetIcon*> targets_;
  Tool* cleanTool_ = nullptr;
  engine::ParticleSystem* smoke_ = nullptr;
  engine::Sprite* videoButton_;
};

}  // namespace main_game
