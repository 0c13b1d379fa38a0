// The two screens that follow a play area, after a win and after a time-up, and the row of buttons
// that they share. Each is owned by its scene.
#pragma once

#include "app/screen.h"

namespace main_game {

class ResultScreen : public app::Screen {
protected:
  /// Menu and the back key both lead to `menuScene`.
  ResultScreen(const app::Layout& layout, engine::SceneFactory menuScene);

  /// Last, since they stand on the screen's other pictures.
  void addButtons();

  void onTouchesEnded(engine::Vec2 touchPoint) override;
  void onKeyReleased() override;

  engine::Sprite& homeButton() const { return *home_; }

private:
  engine::SceneFactory menuScene_;
  engine::Sprite* replay_ = nullptr;
  engine::Sprite* menu_ = nullptr;
  engine::Sprite* home_ = nullptr;
};

/// Opens the next level as it is built.
class XQ_Level_Complate : public ResultScreen {
public:
  static engine::ScenePtr createScene() { return sceneOf<XQ_Level_Complate>(); }
  XQ_Level_Complate();

private:
  void onTouchesEnded(engine::Vec2 touchPoint) override;
  void playNextLevel();

  /// In Home's place, except after the last level.
  engine::Sprite* next_ = nullptr;
};

class Times_Up : public ResultScreen {
public:
  static engine::ScenePtr createScene(int achievedScore, int targetScore);
  Times_Up();
};

}  // namespace main_game
