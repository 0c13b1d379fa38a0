// The fixture of the cutter throw's tests: opens levels, and throws from a chosen spot.
#pragma once

#include <cmath>

#include "app/save_keys.h"
#include "support/game_test.h"

class CutterThrowTest : public GameTest {
protected:
  static constexpr auto playArea = "Pizza_Hit_PlayArea";
  static constexpr auto result = "Pizza_Hit_LevelFailed";
  static constexpr auto grid = "Pizza_Hit_LevelScreen";
  static constexpr auto chooser = "Pizza_Hit_ShopScreen";

  /// Input comes on a second later.
  void buildLevel(int level) {
    game.startAt([=] {
      app::globals.PHLevelOpen = level;
      return app::routes().cutterThrowLevel();
    });
  }

  void startLevel(int level) {
    buildLevel(level);
    game.wait(1.0);
  }

  void throwNow() {
    game.down(engine::windowCenter);
    game.up(engine::windowCenter);
  }

  /// The launcher moves 10.5 a step, so this is good to about 5.
  void waitForLauncherAt(double x) {
    const auto isThere = [&] {
      return std::abs(game.view().pictures("Pizza_Hit_Cutter_").back().center().x - x) < 5.3;
    };
    ASSERT_TRUE(game.waitUntil(isThere, 2));
  }

  void throwFrom(double x) {
    waitForLauncherAt(x);
    throwNow();
  }

  /// Steps until that sound is played.
  bool hears(const std::string& sound, engine::Seconds limit = 1) {
    return game.waitUntil(
        [&] { return testing::Value(game.takeSoundNames(), testing::Contains(sound)); }, limit);
  }

  void breakPizzaAt(double x) {
    throwFrom(x);
    ASSERT_TRUE(hears("fruitSlice.wav"));
  }

  std::vector<harness::Seen> pizzas() const { return game.view().pictures("Pizza_Hit_Pizza_"); }
  std::vector<harness::Seen> bombs() const { return game.view().pictures("Pizza_Hit_Bomb.png"); }
};
