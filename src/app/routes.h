// The way to every screen that is opened from another folder, and the games' rules that start-up
// needs. The table is filled in screens/, the one place that knows them all, and is kept by the
// Application.
#pragma once

#include "engine/scene.h"

namespace app {

struct Routes {
  engine::SceneFactory splash;
  engine::SceneFactory title;
  engine::SceneFactory hub;
  engine::SceneFactory settings;
  /// Leads on to the screen that globals.WhichSubLevelOpen names.
  engine::SceneFactory loading;

  engine::SceneFactory mainGameMenu;
  engine::SceneFactory duelTutorial;
  engine::SceneFactory duelProfile;
  engine::SceneFactory duelMatchmaking;
  engine::SceneFactory cutterThrowGrid;
  engine::SceneFactory cutterThrowLevel;
  engine::SceneFactory sliceHitRound;
  engine::SceneFactory sliceRushList;
  engine::SceneFactory sliceRushBoard;
  engine::SceneFactory boxCutterGame;

  /// Written as keys::SRLevelHint by the first launch.
  int sliceRushStartingChillis;
};

const Routes& routes();

}  // namespace app
