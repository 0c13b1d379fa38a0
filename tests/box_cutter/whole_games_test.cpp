/*
 * Plays games from start to end, one with a player that keeps scoring and one that is mostly left
 * to run out of lives. The first watches the number of nodes, the orders met and the second pizzas
 * while the score climbs through its bands. The other goes through loading, game over and restart,
 * and checks that the best score is kept and that one scene remains.
 */
#include "box_cutter_test.h"

namespace {

using testing::ElementsAre;

using BoxCutterGame = BoxCutterTest;

/// Whether a second pizza can come up in a round that starts at this score.
constexpr bool secondPizzaAt(int score) {
  // Tries every possible draw, so the answer does not depend on a seed, and it can be checked at
  // compile time.
  for (int draw = 1; draw <= box_cutter::secondPizzaDraws; ++draw) {
    if (box_cutter::throwsSecondPizza(draw, score)) return true;
  }
  return false;
}

TEST_F(BoxCutterGame, APlayerAtAHumanPaceMeetsEveryOrderAndTheSceneDoesNotGrow) {
  start(7);  // Any seed will do that deals every order, and a second pizza, in one game.
  std::size_t mostNodes = 0;
  bool sawTwoPizzas = false;
  const auto playTo = [&](int score) {
    return player.playUntil(
        [&] {
          // The condition doubles as an observer: it notes the peak of nodes and any pair of whole
          // pizzas while the player plays.
          mostNodes = std::max(mostNodes, game.nodeCount());
          sawTwoPizzas = sawTwoPizzas || all(Flying::whole).size() == 2;
          return player.score() > score;
        },
        600);
  };
  // Guards the scores used below: if the bands move, this stops the build instead of letting the
  // test check the wrong stretch.
  static_assert(!secondPizzaAt(700) && box_cutter::isTopBand(1000));
  ASSERT_TRUE(playTo(700));
  EXPECT_FALSE(sawTwoPizzas);
  const std::size_t earlyNodes = mostNodes;

  ASSERT_TRUE(playTo(1000));
  player.takesPowerUps = false;
  // A clock would change the gravity to be measured, so its sign must be gone, and the pizza must
  // be at the top with its fall still ahead.
  const auto isFalling = [&] {
    return !game.view().shows("PC_Clock_Sign.png") && !all(Flying::whole).empty() &&
           one(Flying::whole).center.y > box_cutter::pizzaTop - 1;
  };
  ASSERT_TRUE(game.waitUntil(isFalling, 20));
  game.wait(0.3);
  EXPECT_NEAR(gravity(), box_cutter::topBandGravity.y, 1);

  ASSERT_TRUE(playTo(4000));
  std::set<int> everySlip;
  for (int targetId = box_cutter::allTargets.first; targetId <= box_cutter::allTargets.last;
       ++targetId) {
    // Orders are numbered one below their targets.
    everySlip.insert(targetId - 1);
  }
  EXPECT_EQ(player.ordersMet, everySlip);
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
  // From here on nobody plays, so the score stays as it is until the lives run out.
  ASSERT_TRUE(player.playUntil([&] { return player.score() > 0; }, 20));
  const std::string best = std::to_string(player.score());
  ASSERT_TRUE(game.waitFor("PizzaCutter_GameOver", 60));
  EXPECT_TRUE(game.view().shows("Score - " + best));

  game.tapOn("PC_GO_Restart.png");
  ASSERT_TRUE(game.waitFor("Pizza_Cutter_Box"));
  EXPECT_EQ(game.director().sceneCount(), 1);
  EXPECT_EQ(player.lives(), box_cutter::startingLives);
  EXPECT_THAT(game.view().texts(), ElementsAre("0", "Best Score:" + best));

  ASSERT_TRUE(game.waitFor("PizzaCutter_GameOver", 60));
  EXPECT_TRUE(game.view().shows("Score - 0"));
  game.wait(2.0);
  // Back, Home and Restart come one after another, yet must lead to one level screen and not to
  // scenes piled up.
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
