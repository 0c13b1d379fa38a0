// The fixture of the tests that start in the middle of the duel's screens.
#pragma once

#include "duel/play_area.h"
#include "players/duel_player.h"
#include "support/game_test.h"

namespace duel_test {

class DuelTest : public GameTest {
protected:
  /// The computer's first step comes with the first moment of input, one second in.
  void startDuel(std::uint32_t seed = 1) {
    game.setSeed(seed);
    game.startAt([] {
      app::globals.CompProfile = 6;
      app::globals.CompName = "Enzo";
      return duel::MP_PlayArea::createScene();
    });
    game.wait(1.0);
  }

  Table table() const { return Table::of(game.view()); }

  /// In no time at all.
  void flick(engine::Vec2 from, engine::Vec2 to) {
    game.down(from);
    game.move(to);
    game.up(to);
  }
};

}  // namespace duel_test
