// The sound and music switches, and the ways to the player's profile and the maker's page. The
// switches last only while the game runs. The back key does nothing here.
#pragma once

#include "app/screen.h"
#include "app/sliding_panel.h"

namespace shell {

class SettingScreen_View : public app::Screen {
public:
  static engine::ScenePtr createScene() { return sceneOf<SettingScreen_View>(); }
  SettingScreen_View();

private:
  void onTouchesEnded(engine::Vec2 touchPoint) override;
  void toggle(int& setting, engine::Sprite& button);
  void openHub();

  app::SlidingPanel* panel_;
  engine::Sprite* moreGames_;
  engine::Sprite* profile_;
  engine::Sprite* soundSwitch_;
  engine::Sprite* musicSwitch_;
  engine::Sprite* back_;
};

}  // namespace shell
