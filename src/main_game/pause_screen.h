// The pause popup of both play areas: Restart, Resume and Main menu. A child of the play area,
// until it removes itself.
#pragma once

#include "app/pause_popup.h"

namespace main_game {

class PlayArea;

class Pause_Screen : public app::PausePopup {
public:
  /// For the play area to preload.
  static std::vector<std::string> pictures();
  explicit Pause_Screen(PlayArea& playArea);

private:
  void onResumePressed();
  void onRestartPressed();
  void onMainMenuPressed();
  void onClosePressed();
  void resumePlay();
  void restart();
  void openTitle();

  PlayArea& playArea_;
  engine::Button* resume_;
  engine::Button* restart_;
  engine::Button* mainMenu_;
  engine::Button* close_;
};

}  // namespace main_game
