/*
 * Checks the screens that come up by themselves: the launch sequence, and the loading screen for
 * each sub-level number. The clock moves only when the harness taps, waits or steps, so the launch
 * test can name the exact step on which a screen changes.
 */
#include "support/game_test.h"

namespace {

using Opening = GameTest;

TEST_F(Opening, RunsSplashTitleAndHubOnTimeWhateverThePlayerDoes) {
  game.start();
  // Each turn is one step: the tap moves the clock on, the back key does not. So 119 turns end on
  // the splash and the 120th leaves it.
  const auto pesterFor = [&](int steps) {
    for (int i = 0; i < steps; ++i) {
      game.back();
      game.tap({712, 965});
    }
  };
  pesterFor(119);
  EXPECT_EQ(game.screen(), "Splace_Screen");
  pesterFor(1);
  EXPECT_EQ(game.screen(), "Main_Screen");
  pesterFor(89);
  EXPECT_EQ(game.screen(), "Main_Screen");
  pesterFor(1);
  EXPECT_EQ(game.screen(), "Main_LevelScreen");
  EXPECT_TRUE(game.director().isInTransition());
  game.wait(0.5);
  EXPECT_TRUE(game.director().acceptsInput());

  EXPECT_THAT(game.takeSounds(), testing::IsEmpty());
  EXPECT_THAT(game.takeHostCalls(), testing::IsEmpty());
  EXPECT_EQ(game.audio().music, (harness::Sound{"crustwedge.mp3", 0.15}));
}

TEST_F(Opening, TheLoadingScreenLeadsWhereItWasToldAfterTwoSeconds) {
  // The index is the sub-level number. For 0 and 6 the loading screen itself is expected, so there
  // it must simply stay.
  const std::vector<std::string> destinations{
      "PizzaHit_Loading", "Pizza_Cutter_Box",   "Pizza_Hit_LevelScreen", "CrustwedgeHit",
      "Slice_Rush",       "Pizza_Hit_PlayArea", "PizzaHit_Loading"};
  for (int which = 0; which < std::ssize(destinations); ++which) {
    game.startAt([=] {
      app::globals.WhichSubLevelOpen = which;
      app::globals.SRSelectedLevel = 1;
      return app::routes().loading();
    });
    game.wait(1.9);
    EXPECT_EQ(game.screen(), "PizzaHit_Loading");
    game.wait(0.1);
    EXPECT_EQ(game.screen(), destinations[which]);
  }
}

}  // namespace
