// Reads the level file into the globals that the objective screen and the play area share, and
// opens the levels one by one.
#pragma once

#include <vector>

#include "engine/plist.h"

namespace main_game {

struct Target {
  int kind;
  int count;
};

struct Level {
  std::vector<Target> targets;
  bool turns;  ///< The tray does.
};

/// An entry that is missing, malformed or cannot be won is an AssetError.
Level readLevel(const engine::Plist& file, int number);

/// Loads level globals.isSelectedLevel, with its full targets.
void loadSelectedLevel();

/// For a win: if the selected level is the highest open one, opens the next and saves that.
void unlockNextLevel();

}  // namespace main_game
