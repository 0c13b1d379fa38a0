/*
 * Plays single rounds from a chosen deal and checks what they do to lives, score, sounds and the
 * screen. The fixture finds a seed for the order and the extras, then the test cuts at once or
 * lets time run until pizzas drop or a period ends. Sounds and host calls pile up until they are
 * taken, so a test that cares about what comes next empties them first. The lengths of periods and
 * warnings come from the game's constants, and the waits are worked out from them.
 */
#include "box_cutter/displays.h"
#include "box_cutter_test.h"

namespace {

using box_cutter::startingLives;
using harness::tall;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class BoxCutterRound : public BoxCutterTest {
protected:
  /// And no more, before the next pizza can have landed.
  void expectOneLifeLost() {
    // May already hold on entry, as after an over-cut. What counts is that the next 5 seconds take
    // no second life and that the host was asked to vibrate exactly once.
    ASSERT_TRUE(waitForLives(startingLives - 1));
    game.wait(5.0);
    EXPECT_EQ(player.lives(), startingLives - 1);
    EXPECT_EQ(player.score(), 0);
    EXPECT_THAT(game.takeHostCalls(), ElementsAre("vibrate"));
  }
};

TEST_F(BoxCutterRound, AnOrderThatIsMetIsPaidBoxedAndCarriedAway) {
  startRound(halfAndTwoQuarters);
  const int points = box_cutter::pointsFor(box_cutter::needsOf(halfAndTwoQuarters));
  cut(Flying::whole);
  EXPECT_EQ(player.score(), 0);
  // Drops the sound of the first cut, so the list below begins with the cut that meets the order.
  game.takeSounds();
  cut(Flying::half);
  EXPECT_EQ(player.score(), points);
  EXPECT_TRUE(game.view().shows("+" + std::to_string(points)));
  EXPECT_TRUE(game.view().shows("PC_PizzaBox_1.png"));
  EXPECT_THAT(player.look(), IsEmpty());

  ASSERT_TRUE(game.waitUntil([&] { return game.view().shows("PC_PizzaBox_2.png"); }, 0.5));
  game.wait(0.5);
  EXPECT_THAT(game.view().get("PC_PizzaBox_2.png").center(), IsNear(tall({600, 3}), 1));
  EXPECT_THAT(game.takeSoundNames(),
              ElementsAre("combo.mp3", "Level_Up_Snd.mp3", "Put Sound (2).mp3"));
  EXPECT_EQ(player.lives(), startingLives);
}

TEST_F(BoxCutterRound, AnOverCutCostsOneLife) {
  startRound(fourQuarters);
  // The order wants four quarters and no eighths. The third cut makes two eighths while one half
  // is still whole, and that half cannot make up for them.
  for (const auto shape : {Flying::whole, Flying::half, Flying::quarter}) cut(shape);
  EXPECT_EQ(player.lives(), startingLives - 1);
  EXPECT_THAT(player.look(), IsEmpty());
  EXPECT_GT(game.view().get("Warning_BG.png").opacity, 0);
  expectOneLifeLost();
}

TEST_F(BoxCutterRound, ADroppedPizzaCostsOneLifeHoweverItWasCut) {
  struct Case {
    engine::Seconds hesitation;
    std::vector<Flying::Shape> cuts;
  };
  // The last case leaves a half, a quarter and two eighths, so four pieces drop and still cost one
  // life. The wait of 2.6 s makes the cut late in the fall.
  for (const auto& [hesitation, cuts] :
       {Case{0, {}}, Case{0, {Flying::whole}}, Case{2.6, {Flying::whole}},
        Case{1, {Flying::whole, Flying::half, Flying::quarter}}}) {
    SCOPED_TRACE(testing::Message() << cuts.size() << " cuts after " << hesitation << " s");
    startRound(eightEighths);
    game.wait(hesitation);
    for (const auto shape : cuts) cut(shape);
    expectOneLifeLost();
  }
}

TEST_F(BoxCutterRound, ABombCostsALifeAfterItsBlastAndTheRoundGoesOn) {
  startRound(twoHalves, {bomb});
  cut(Flying::bomb);
  // The life is not taken with the cut but when the blast is over, at most 0.6 s later.
  EXPECT_EQ(player.lives(), startingLives);
  EXPECT_THAT(game.takeSoundNames(), Contains("bomb (6).mp3"));
  ASSERT_TRUE(waitForLives(startingLives - 1, 0.6));
  EXPECT_THAT(game.view().pictures("Pizza_Hit_Bomb"), IsEmpty());
  cut(Flying::whole);
  EXPECT_EQ(player.score(), box_cutter::pointsFor(box_cutter::needsOf(twoHalves)));
  EXPECT_EQ(player.lives(), startingLives - 1);
}

TEST_F(BoxCutterRound, LivesStopAtNone) {
  game.startAt([] {
    auto scene = std::make_unique<engine::Scene>();
    box_cutter::Lives lives(*scene);
    // One loss more than there are lives.
    for (int n = 0; n <= startingLives; ++n) lives.loseOne();
    EXPECT_FALSE(lives.anyLeft());
    return scene;
  });
}

TEST_F(BoxCutterRound, AClockSlowsTheFallForItsPeriodAndWarnsOfItsEnd) {
  using namespace box_cutter;
  startRound(eightEighths, {clock});
  // Measuring takes three steps of the game, and needs a whole pizza in free flight.
  EXPECT_NEAR(gravity(), usualGravity.y, 1);
  cut(Flying::clock);
  EXPECT_NEAR(gravity(), clockGravity.y, 1);

  // In step with the bar, whatever becomes of the rounds.
  const auto secondsLeft = [&] {
    return periodSeconds / 100.0 * game.view().get("PC_Progress.png").percent.value();
  };
  // Stops with a second to go before the warning. Rounds are played meanwhile, since a game left
  // alone would lose its lives.
  ASSERT_TRUE(player.playUntil([&] { return secondsLeft() < warningSeconds + 1; },
                               periodSeconds - warningSeconds));
  // A lost life lights Warning_BG.png too, so a bomb in flight could spoil the checks of its
  // opacity.
  EXPECT_THAT(all(Flying::bomb), IsEmpty());
  game.waitUntil([&] { return secondsLeft() < warningSeconds + 0.1; }, 1);
  EXPECT_EQ(game.view().get("Warning_BG.png").opacity, 0);
  // From 0.1 s before the warning to 0.5 s into it.
  game.wait(0.6);
  EXPECT_GT(game.view().get("Warning_BG.png").opacity, 240);
  // With the 0.6 s above this makes warningSeconds in all, counted from 0.1 s before the warning,
  // so about 0.1 s of the period is left and the sign still shows. The 0.2 s that follow lead past
  // the end.
  game.wait(warningSeconds - 0.6);
  EXPECT_TRUE(game.view().shows("PC_Clock_Sign.png"));
  game.wait(0.2);
  EXPECT_THAT(game.view().pictures("PC_Progress"), IsEmpty());

  ASSERT_TRUE(game.waitUntil([&] { return !all(Flying::whole).empty(); }, 5));
  // Passes over readings of -500 and below until the pizza moves under its own gravity.
  game.waitUntil([&] { return gravity() > -500; }, 2);
  EXPECT_NEAR(gravity(), usualGravity.y, 1);
}

TEST_F(BoxCutterRound, ATwoXItemDoublesThePointsUntilItsBarIsEmpty) {
  startRound(twoHalves, {twoX});
  const int points = box_cutter::pointsFor(box_cutter::needsOf(twoHalves));
  cut(Flying::twoX);
  EXPECT_EQ(game.view().pictures("PC_2X_Slice").size(), 2);
  cut(Flying::whole);
  EXPECT_EQ(player.score(), 2 * points);
  EXPECT_TRUE(game.view().shows("+" + std::to_string(points) + " X2"));

  // Another item would take over the period and move its end.
  player.takesPowerUps = false;
  const auto isOver = [&] { return !game.view().shows("PC_2X_Sign.png"); };
  // The two limits enclose the end: the sign must outlast all but the last 3 seconds, and then go
  // within them.
  EXPECT_FALSE(player.playUntil(isOver, box_cutter::periodSeconds - 3));
  ASSERT_TRUE(player.playUntil(isOver, 3));
  const int before = player.score();
  ASSERT_TRUE(player.playUntil([&] { return player.score() > before; }, 20));
  EXPECT_TRUE(game.view().shows("+" + std::to_string(player.score() - before)));
}

TEST_F(BoxCutterRound, AnItemCutDuringAPeriodTakesItOver) {
  for (const bool clockFirst : {true, false}) {
    startRound(twoHalves, clockFirst ? std::vector{clock, twoX} : std::vector{twoX, clock});
    // Meeting the first order brings on the next round, whose item comes up while the first is
    // still in flight, so both can be cut in quick succession.
    cut(Flying::whole);
    game.wait(0.7);
    cut(clockFirst ? Flying::clock : Flying::twoX);
    cut(clockFirst ? Flying::twoX : Flying::clock);
    game.wait(0.5);
    const char* sign = clockFirst ? "PC_2X_Sign.png" : "PC_Clock_Sign.png";
    EXPECT_EQ(game.view().pictures("PC_Progress_BG").size(), 1);
    // The second item decides: after a clock, a 2X item brings back the usual gravity.
    EXPECT_NEAR(gravity(), (clockFirst ? box_cutter::usualGravity : box_cutter::clockGravity).y, 1);

    // The first period's end, which would come meanwhile, must not end the second.
    player.playUntil([] { return false; }, box_cutter::periodSeconds - 2.5);
    // Waits for the second bar to be nearly empty. If the first period's end had removed the sign,
    // it would be gone by now.
    const auto percent = [&] { return game.view().get("PC_Progress.png").percent.value(); };
    ASSERT_TRUE(game.waitUntil([&] { return percent() < 1; }, 2));
    EXPECT_TRUE(game.view().shows(sign));
  }
}

TEST_F(BoxCutterRound, LeavingStopsPlay) {
  for (const bool byKey : {true, false}) {
    start(1);
    // Nobody plays, so dropped pizzas use up the lives until one is left.
    ASSERT_TRUE(waitForLives(1, 20));
    // Until the last pizza is about to land.
    ASSERT_TRUE(game.waitUntil([&] { return !all(Flying::whole).empty(); }, 3));
    game.wait(2.0);
    // The pizza is now below 0 and about to take the last life. If play went on after leaving, the
    // landing would show up as a sound, a vibration or a further scene.
    ASSERT_TRUE(game.waitUntil([&] { return one(Flying::whole).center.y < 0; }, 5));
    ASSERT_EQ(player.lives(), 1);
    game.takeSounds();
    game.takeHostCalls();
    // Pressing the button is enough; no release is sent.
    byKey ? game.back() : game.down(game.view().get("XQ_PA_Back.png").center());
    ASSERT_TRUE(game.waitFor("Main_LevelScreen", 1));
    EXPECT_EQ(game.director().sceneCount(), 1);
    EXPECT_THAT(game.takeSounds(), IsEmpty());
    EXPECT_THAT(game.takeHostCalls(), IsEmpty());
  }
}

}  // namespace
