// The rules of one attempt: hits, misses, bombs, pizza bombs and the ways out.
#include <algorithm>
#include <set>

#include "cutter_throw_test.h"

namespace {

using engine::Vec2;
using harness::Seen;
using harness::tall;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

using CutterThrowPlay = CutterThrowTest;

// The index is the name's length less the five characters of "1.png", so it lands on the digit
// before ".png": "Pizza_Hit_Pizza_3.png" gives '3'. Pizza bombs end in a digit too, so both sorts
// can be compared.
char kindOf(const Seen& pizza) {
  return pizza.image.at(pizza.image.size() - std::string_view("1.png").size());
}

// The first break leaves the level running and the save at 1. After the second, the play area must
// still be up at 0.9 s, and the win's sound must have come by 1.1 s.
TEST_F(CutterThrowPlay, BreakingEveryPizzaWinsASecondLater) {
  startLevel(1);
  breakPizzaAt(200);
  EXPECT_TRUE(game.view().shows("1"));
  game.wait(2);
  ASSERT_EQ(game.screen(), playArea);
  EXPECT_EQ(app::keys::PHLevelOpen.read(), 1);

  breakPizzaAt(600);
  EXPECT_TRUE(game.view().shows("2"));
  game.wait(0.9);
  EXPECT_EQ(game.screen(), playArea);
  EXPECT_TRUE(hears("Level_Up_Snd.mp3", 0.2));
  ASSERT_TRUE(game.waitFor(result));
  EXPECT_TRUE(game.view().shows("LF_LC_Splace.png"));
  EXPECT_EQ(app::globals.PHLevelOpen, 2);
  EXPECT_EQ(app::keys::PHLevelOpen.read(), 2);
}

// The kind of a pizza depends on the seed, so seeds are tried until five kinds have been seen; one
// met before is skipped.
TEST_F(CutterThrowPlay, PiecesOfEveryKindStartAsThePizzaThenBurstApartAndGo) {
  std::set<char> kindsSeen;
  for (std::uint32_t seed = 1; seed < 40 && kindsSeen.size() < 5; ++seed) {
    game.setSeed(seed);
    startLevel(1);
    const char kind = kindOf(pizzas().front());
    if (!kindsSeen.insert(kind).second) continue;
    SCOPED_TRACE(kind);
    const std::size_t nodesBefore = game.nodeCount();
    const auto pieces = [&] {
      return game.view().pictures(std::string("Pizza_Hit_Broken_Pizza_") + kind);
    };

    breakPizzaAt(200);
    EXPECT_THAT(pieces(), SizeIs(kind == '1' || kind == '5' ? 2 : 6));
    for (const Seen& piece : pieces()) EXPECT_THAT(piece.center(), IsNear(tall({200, 740}), 12));

    game.wait(0.5);
    // The pieces began within 12 of one point, so at most 24 apart; more than 200 between the
    // outermost shows the burst.
    const auto [left, right] =
        std::ranges::minmax(pieces(), {}, [](const Seen& piece) { return piece.center().x; });
    EXPECT_GT(right.center().x - left.center().x, 200);

    game.wait(1.3);
    EXPECT_THAT(pieces(), IsEmpty());
    game.wait(1);
    EXPECT_EQ(game.nodeCount(), nodesBefore);
    EXPECT_THAT(game.view().pictures("Pizza_Hit_Splace_").at(0).center(),
                IsNear(tall({200, 740}), 0.01));
  }
  EXPECT_THAT(kindsSeen, SizeIs(5));
}

TEST_F(CutterThrowPlay, ACutterHitsExactlyWhenItsPictureTouchesThePizzas) {
  // The drawn radius of an upright pizza is its box less the margin for its outline.
  constexpr double cutterRadius = 26;
  for (const std::uint32_t seed : {1, 2, 3, 4, 5, 6}) {
    // The launcher's place is good to 5.3, so the true gap lies between -15.3 and -4.7 for the hit
    // and between 1.7 and 12.3 for the miss. Values nearer to zero could fall on either side.
    for (const double gap : {-10.0, 7.0}) {
      game.setSeed(seed);
      buildLevel(1);
      // Read before the wait, while the picture is upright: the box of a turned picture is larger
      // and would give too big a radius.
      const double pizzaRadius = pizzas().front().box.size.x / 2 - 1;
      game.wait(1);
      throwFrom(200 + pizzaRadius + cutterRadius + gap);
      EXPECT_EQ(hears("fruitSlice.wav"), gap < 0) << "seed " << seed << ", gap " << gap;
    }
  }
}

TEST_F(CutterThrowPlay, OnlyThePizzaThatWasTouchedBreaks) {
  // Level 29's pizzas stand so close that the boxes of the spinning pictures overlap.
  for (const std::uint32_t seed : {1, 2, 3, 4, 5, 6}) {
    game.setSeed(seed);
    startLevel(29);
    breakPizzaAt(290);
    // The splash lies at the centre of the pizza that broke, so its place tells which one it was.
    EXPECT_THAT(game.view().pictures("Pizza_Hit_Splace_").at(0).center(),
                IsNear(tall({280, 552}), 0.01));
  }
}

TEST_F(CutterThrowPlay, ACutterFliesOnWhenAnotherBrokeItsPizza) {
  startLevel(10);
  waitForLauncherAt(384);
  // Nothing steps between the throws, so four cutters leave from one spot at one moment. A count
  // of 4 without the sound of a miss means that none was lost on a pizza already broken.
  for (int i = 0; i < 4; ++i) throwNow();
  game.wait(0.9);
  EXPECT_TRUE(game.view().shows("4"));
  EXPECT_THAT(game.takeSoundNames(), Not(Contains("LevelSelect_Snd.mp3")));
}

TEST_F(CutterThrowPlay, AMissShakesTheWallAndLoses) {
  startLevel(1);
  throwFrom(400);
  ASSERT_TRUE(hears("LevelSelect_Snd.mp3"));
  EXPECT_THAT(game.view().pictures("Pizza_Hit_Cutter_"), SizeIs(1));
  game.wait(0.1);
  EXPECT_NEAR(game.view().get("SH_BG.png").rotation, -5, 0.01);

  // The sounds up to the miss have been taken, so if this throw were let through, its sound would
  // be found below.
  throwNow();
  game.wait(0.8);
  EXPECT_THAT(game.takeSoundNames(), IsEmpty());
  EXPECT_EQ(game.screen(), playArea);
  ASSERT_TRUE(game.waitFor(result, 1));
  EXPECT_TRUE(game.view().shows("PH_LF_Splace.png"));
  EXPECT_EQ(app::keys::PHLevelOpen.read(), 1);
}

TEST_F(CutterThrowPlay, ABombExplodesOnceAndLoses) {
  startLevel(23);
  throwFrom(547);
  throwNow();
  game.takeSounds();
  game.wait(0.5);
  EXPECT_THAT(game.takeSoundNames(), testing::ElementsAre("bomb (11).mp3"));
  EXPECT_THAT(game.view().get("Pizza_Hit_Bomb_2.png").center(), IsNear(tall({547, 470}), 0.01));
  EXPECT_THAT(pizzas(), SizeIs(9));
  ASSERT_TRUE(game.waitFor(result, 1.5));
  EXPECT_TRUE(game.view().shows("PH_LF_Restart.png"));
}

TEST_F(CutterThrowPlay, TheMovingBombOfLevel25IsLiveToo) {
  // Throws between two columns of pizzas, later and later in the bomb's round.
  bool exploded = false;
  for (int lap = 0; lap < 12 && !exploded; ++lap) {
    startLevel(25);
    game.wait(lap);
    throwFrom(268);
    exploded = hears("bomb (11).mp3");
  }
  ASSERT_TRUE(exploded);
  // Without ".png" the prefix matches both the whole bomb and the exploding one. The place is
  // compared again later because a moving bomb must stop where it was hit.
  const Vec2 blast = game.view().pictures("Pizza_Hit_Bomb").at(0).center();
  game.wait(0.5);
  EXPECT_THAT(game.view().pictures("Pizza_Hit_Bomb").at(0).center(), IsNear(blast, 0.01));
  ASSERT_TRUE(game.waitFor(result));
  EXPECT_TRUE(game.view().shows("PH_LF_Restart.png"));
}

TEST_F(CutterThrowPlay, APizzaBombBreaksEveryWholePizzaOfItsKind) {
  for (const std::uint32_t seed : {1, 2, 3}) {
    game.setSeed(seed);
    startLevel(23);
    const char kind = kindOf(game.view().pictures("Pizza_Hit_Pizza_Bomb_").at(0));
    const auto isOfKind = [=](const Seen& pizza) { return kindOf(pizza) == kind; };
    const auto ofKind = std::ranges::count_if(pizzas(), isOfKind);
    EXPECT_GE(ofKind, 4);

    breakPizzaAt(666);  // A partner: it breaks alone, and is not counted again.
    EXPECT_THAT(pizzas(), SizeIs(8));
    breakPizzaAt(275);
    // With four of the kind, the partner makes the count 1, then the pizza bomb adds itself and
    // the two still whole: 4 in all, and 9 - 4 = 5 pizzas stay.
    EXPECT_EQ(app::globals.PHScoreCounter, ofKind);
    EXPECT_THAT(pizzas(), SizeIs(9 - ofKind));
    EXPECT_TRUE(std::ranges::none_of(pizzas(), isOfKind));
  }
}

TEST_F(CutterThrowPlay, AfterTheLastPizzaNoNumberOfThrowsCanLose) {
  startLevel(26);
  breakPizzaAt(396);
  breakPizzaAt(396);
  ASSERT_THAT(pizzas(), IsEmpty());
  EXPECT_TRUE(game.view().shows("12"));

  // One every step, at the bombs and between them.
  for (int i = 0; i < 55; ++i) game.tap(engine::windowCenter);
  ASSERT_TRUE(game.waitFor(result));
  // Neither the explosion nor the sound of a miss may be among them, though cutters do reach the
  // bombs and the wall.
  EXPECT_THAT(game.takeSoundNames(),
              testing::Each(testing::AnyOf("throw (8).mp3", "Level_Up_Snd.mp3")));
  EXPECT_TRUE(game.view().shows("LF_Next.png"));
}

TEST_F(CutterThrowPlay, TheBackButtonThrowsNothingAndLeaves) {
  startLevel(1);
  game.tapOn("XQ_PA_Back.png");
  ASSERT_TRUE(game.waitFor(grid));
  EXPECT_THAT(game.takeSoundNames(), testing::ElementsAre("tap button.mp3"));
}

TEST_F(CutterThrowPlay, APizzaMayBreakOnTheWayOutAndTheWinIsKept) {
  startLevel(1);
  breakPizzaAt(200);
  // This cutter is still in the air when the back key is pressed. Its hit must be saved as a win,
  // but the result that normally follows must not replace the grid.
  throwFrom(600);
  game.back();
  EXPECT_TRUE(hears("fruitSlice.wav"));
  ASSERT_TRUE(game.waitFor(grid));
  game.wait(2);
  EXPECT_EQ(game.screen(), grid);
  EXPECT_EQ(app::keys::PHLevelOpen.read(), 2);
}

}  // namespace
