// The game's home: a list of five tiles that open the games, the way to the settings, and the
// promotion's demo. Its back key asks the host for the exit dialog.
#pragma once

#include "app/screen.h"

namespace shell {

class PromotionDemo;

class Main_LevelScreen : public app::Screen {
public:
  static engine::ScenePtr createScene() { return sceneOf<Main_LevelScreen>(); }
  Main_LevelScreen();

private:
  void addTiles();
  void onButtonClick(Node& button, Node& badge, int tile);
  void openGame(int tile);
  void openMainGame();
  void openLoadingScreen();
  void openSettings();

  void onTouchesBegan(engine::Vec2 touchPoint) override;
  void onTouchesEnded(engine::Vec2 touchPoint) override;
  void onKeyReleased() override;

  engine::Sprite* settingsIcon_;
  PromotionDemo* promotion_;
};

}  // namespace shell
