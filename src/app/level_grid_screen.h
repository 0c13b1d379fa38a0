// A screen that lists a game's levels: numbered buttons that scroll, five to a row, locked above
// the highest open one. The game's own screen adds the background and the way back.
#pragma once

#include "app/screen.h"

namespace app {

class LevelGridScreen : public Screen {
protected:
  struct Grid {
    int levelCount;
    int highestOpen;
    std::string openPicture;
    std::string lockedPicture;  ///< Of the same size.
  };

  using Screen::Screen;

  void addLevelGrid(const Grid& grid);
  /// Called when the press of an open level's button ends.
  virtual void openLevel(int level) = 0;

private:
  void onButtonClick(Node& button, int level);
};

}  // namespace app
