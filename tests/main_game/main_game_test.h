// The fixture of the main game's tests: ways into a play area, and small readings of it.
#pragma once

#include "app/save_keys.h"
#include "main_game/bonus_play_area.h"
#include "main_game/level_play_area.h"
#include "players/main_game_player.h"
#include "support/game_test.h"

namespace main_game {

class MainGameTest : public GameTest {
protected:
  static constexpr int turningLevel = 8;

  void startLevel(int level) {
    game.startAt([=] {
      app::globals.isSelectedLevel = level;
      return XQ_PlayArea::createScene();
    });
    game.wait(1.0);
  }

  void startBonus(int dish) {
    game.startAt([=] {
      app::globals.isWhichBonusSelect = dish;
      return Bonus_PlayArea::createScene();
    });
    game.wait(1.0);
  }

  /// For the next start.
  void save(const app::IntKey& key, int value) { game.store().writeInt(key.name, value); }
  int saved(const app::IntKey& key) { return game.store().readInt(key.name); }
  int coins() { return saved(app::keys::ScoreCNT); }

  bool shows(std::string_view imageOrText) const { return game.view().shows(imageOrText); }
  SeenBoard board() const { return SeenBoard::of(game.view()); }
  double timeLeft() const {
    return game.view().get("XQ_PA_progressbar_up.png").percent.value_or(0);
  }

  /// Taps a button, and waits for the screen that it should lead to.
  [[nodiscard]] bool follow(std::string_view button, const std::string& screen) {
    game.tapOn(button);
    game.wait(0.1);
    const bool arrived = game.waitFor(screen, 3);
    game.wait(1.0);
    return arrived;
  }

  void tapPlate(int index) {
    game.tap(board().plates[index].center);
    game.wait(0.6);
  }

  void pause() {
    game.tapOn("XQ_PA_Pause.png");
    game.wait(1.0);
  }

  void resume() {
    game.tapOn("XQ_PP_Restart.png");
    game.wait(0.4);
  }
};

}  // namespace main_game
