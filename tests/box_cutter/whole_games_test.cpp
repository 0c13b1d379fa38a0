#include "box_cutter_test.h"

namespace {

using testing::ElementsAre;

using BoxCutterGame = BoxCutterTest;

TEST_F(BoxCutterGame, APlayerAtAHumanPaceMeetsEveryOrderAndTheSceneDoesNotGrow) {
  start(7);  // Any seed will do that deals all nine orders, and a second pizza, in one game.
  std::size_t mostNodes = 0;
  bool sawTwoPizzas = false;
  const auto playTo = [&](int score) {
    return player.playUntil(
        [&] {
          mostNodes = std::max(mostNodes, game.nodeCount());
          sawTwoPizzas = sawTwoPizzas || all(Flying::whole).size() == 2;
          return player.score() > score;
        },
        600);
  };
  ASSERT_TRUE(playTo(700));
  EXPECT_FALSE(sawTwoPizzas);
  const std::size_t earlyNodes = mostNodes;

  ASSERT_TRUE(playTo(1000));
  player.takesPowerUps = false;
  const auto isFalling = [&] {
    return !game.view().shows("PC_Clock_Sign.png") && !all(Flying::whole).empty() &&
           one(Flying::whole).center.y > 1099;
  };
  ASSERT_TRUE(game.waitUntil(isFalling, 20));
  game.wait(0.3);
  EXPECT_NEAR(gravity(), -250, 1);

  ASSERT_TRUE(playTo(4000));
  EXPECT_THAT(player.ordersMet, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
  EXPECT_TRUE(sawTwoPizzas);
  // A bomb, a period's dial and a second pizza may all come at once.
  EXPECT_LE(mostNodes, earlyNodes + 6);
}

TEST_F(BoxCutterGame, RepeatedGamesKeepTheBestScoreAndLeaveNoScenesBeneath) {
  game.startAt([] {
    app::globals.WhichSubLevelOpen = app::boxCutterGame;
    return app::routes().loading();
  });
  ASSERT_TRUE(game.waitFor("Pizza_Cutter_Box"));
  ASSERT_TRUE(player.playUntil([&] { return player.score() > 0; }, 20));
  const std::string best = std::to_string(player.score());
  ASSERT_TRUE(game.waitFor("PizzaCutter_GameOver", 60));
  EXPECT_TRUE(game.view().shows("Score - " + best));

  game.tapOn("PC_GO_Restart.png");
  ASSERT_TRUE(game.waitFor("Pizza_Cutter_Box"));
  EXPECT_EQ(game.director().sceneCount(), 1);
  EXPECT_EQ(player.lives(), 3);
  EXPECT_THAT(game.view().texts(), ElementsAre("0", "Best Score:" + best));

  ASSERT_TRUE(game.waitFor("PizzaCutter_GameOver", 60));
  EXPECT_TRUE(game.view().shows("Score - 0"));
  game.wait(2.0);
  game.back();
  game.wait(1.0);
  game.tapOn("SH_LF_Home.png");
  game.tapOn("PC_GO_Restart.png");
  ASSERT_TRUE(game.waitFor("Main_LevelScreen"));
  EXPECT_EQ(game.director().sceneCount(), 1);

  start(2);
  EXPECT_TRUE(game.view().shows("Best Score:" + best));
}

}  // namespace
