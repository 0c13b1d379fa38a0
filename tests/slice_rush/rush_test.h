// The fixture of the tests that play the slice rush.
#pragma once

#include "app/save_keys.h"
#include "players/rush_player.h"
#include "support/game_test.h"

namespace slice_rush {

class RushTest : public GameTest {
protected:
  /// With the tutorial done, at the start of the countdown.
  void startLevel(int level, int chillis = 1) {
    game.startAt([=] {
      app::keys::SRInstruction.write(true);
      app::keys::SRLevelHint.write(chillis);
      app::globals.SRSelectedLevel = level;
      return app::routes().sliceRushBoard();
    });
  }

  bool shows(std::string_view imageOrText) const { return game.view().shows(imageOrText); }

  /// Waits for a screen, and for its buttons to pop in.
  void arriveAt(const std::string& screen) {
    ASSERT_TRUE(game.waitFor(screen)) << "still at " << game.screen();
    game.wait(0.5);
  }

  RushPlayer player{game};
};

}  // namespace slice_rush
