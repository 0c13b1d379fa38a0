/*
 * Follows a launch from the splash to the hub, 120 and then 90 steps, while taps and the back key
 * try to disturb it.
 */
#include "support/game_test.h"

namespace {

using ShellStart = GameTest;

TEST_F(ShellStart, RunsSplashTitleAndHubOnTimeWhateverThePlayerDoes) {
  game.start();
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

  // The pestering leaves no trace: no tap was heard and the host was not called.
  EXPECT_THAT(game.takeSounds(), testing::IsEmpty());
  EXPECT_THAT(game.takeHostCalls(), testing::IsEmpty());
  EXPECT_EQ(game.audio().music, (harness::Sound{"crustwedge.mp3", 0.15}));
}

}  // namespace
