// Reads the level file into the globals that the objective screen and the play area share.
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

}  // namespace main_game
