/*
 * Puts the player on the screen that follows a lost round and checks the ways out of it: a
 * continue for a video, restart, home and the back key. The counters in app::globals carry the run
 * from screen to screen, so a test sets them before the scene is made and compares them after
 * leaving it. In the video tests ask() goes up to the request, the next step delivers the chosen
 * outcome, and two shared expectations tell a refused continue from a granted one.
 */
#include "slice_hit/level_over_screen.h"
#include "slice_hit/slice_hit_test.h"

namespace {

using harness::AdOutcome;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto continueButton = "SH_LF_Continue.png";
constexpr auto homeButton = "SH_LF_Home.png";
constexpr auto restartButton = "SH_LF_Restart.png";

class SliceHitLevelOver : public SliceHitTest {
protected:
  /// Round 7 has just been lost. The screen has run for a second, and takes input.
  void startLevelOver(int winsSinceOffer, int earlierLosses = 0) {
    game.startAt([&] {
      setCounters({7, 27, 7, winsSinceOffer});
      app::globals.SliceHitAdsCNT = earlierLosses;
      return slice_hit::SliceHit_LevelOver::createScene();
    });
    game.wait(1.0);
  }

  double ring() const { return game.view().get("SH_LF_ProgressUpSide.png").percent.value_or(-1); }
};

TEST_F(SliceHitLevelOver, OffersAContinueOnEveryOtherLossAfterThreeWins) {
  struct Case {
    int wins;
    int earlierLosses;
    bool offered;
  };
  // An offer needs three wins or more and an even number of earlier losses. Nine wins after one
  // loss get no offer but are kept; an offer sets the wins back to 0.
  for (const auto [wins, earlierLosses, offered] :
       {Case{3, 0, true}, Case{2, 0, false}, Case{9, 1, false}, Case{9, 2, true}}) {
    SCOPED_TRACE(testing::Message() << wins << " wins, " << earlierLosses << " earlier losses");
    startLevelOver(wins, earlierLosses);
    EXPECT_EQ(game.view().shows(continueButton), offered);
    EXPECT_EQ(game.view().shows(homeButton), !offered);
    EXPECT_EQ(ring() < 100, offered);
    EXPECT_EQ(app::globals.SliceHitVideoCNT, offered ? 0 : wins);
    EXPECT_EQ(app::globals.SliceHitAdsCNT, earlierLosses + 1);
    EXPECT_THAT(game.view().texts(), ElementsAre("Score - 27"));
  }
}

TEST_F(SliceHitLevelOver, HomeTakesThePlaceOfContinueWhenTheRingRunsOutAndEndsTheRun) {
  startLevelOver(3);
  const engine::Vec2 place = game.view().get(continueButton).center();
  // With the second that has already run this makes 7.5 of the ring's 15 seconds, hence one half.
  game.wait(6.5);
  EXPECT_NEAR(ring(), 50, 0.01);
  game.wait(7.4);
  EXPECT_FALSE(game.view().shows(homeButton));
  game.wait(0.1);
  EXPECT_FALSE(game.view().shows(continueButton));

  // Home now stands where Continue stood, so the same point presses it.
  game.tap(place);
  game.wait(0.2);
  EXPECT_EQ(game.screen(), hubScreen);
  // The round is 0 and not 1, because the round screen adds one when it opens.
  EXPECT_EQ(counters(), (Counters{0, 0, 1, 0}));
  EXPECT_THAT(game.takeHostCalls(), IsEmpty());
}

TEST_F(SliceHitLevelOver, RestartBeginsANewRunWhileTheBackKeyKeepsTheOld) {
  startLevelOver(2);
  game.tapOn(restartButton);
  // Comes while Restart is still being pressed, and must neither be heard nor change where that
  // leads.
  game.tapOn(homeButton);
  game.wait(0.2);
  EXPECT_EQ(game.screen(), roundScreen);
  EXPECT_EQ(counters(), (Counters{1, 0, 1, 2}));
  EXPECT_THAT(game.takeSoundNames(), ElementsAre(tapSound));

  startLevelOver(2);
  game.back();
  game.step();
  EXPECT_EQ(game.screen(), hubScreen);
  EXPECT_EQ(counters(), (Counters{7, 27, 7, 2}));
}

class VideoContinue : public SliceHitLevelOver {
protected:
  VideoContinue() { startLevelOver(3); }

  /// Up to the moment of the request; the answer comes with the next step.
  void ask(AdOutcome outcome) {
    game.ads().nextOutcome = outcome;
    game.tapOn(continueButton);
    game.wait(0.2);
    EXPECT_THAT(game.takeHostCalls(), ElementsAre("video"));
    EXPECT_TRUE(isWaiting());
  }

  bool isWaiting() const {
    return game.view().shows("Loading_BG_2.png") && game.view().shows("LF_loading.png");
  }

  void expectNoContinue() {
    EXPECT_EQ(game.screen(), levelOverScreen);
    EXPECT_FALSE(isWaiting());
    EXPECT_EQ(counters(), (Counters{7, 27, 7, 0}));
  }

  // A continue takes the round counter from 7 to 8 but leaves the place in the run at 7.
  void expectContinue() {
    EXPECT_EQ(game.screen(), roundScreen);
    EXPECT_EQ(counters(), (Counters{8, 27, 7, 0}));
  }
};

TEST_F(VideoContinue, AWatchedVideoGrantsOneMoreRoundOfTheSameRun) {
  ask(AdOutcome::reward);
  game.step();
  expectContinue();
  // Long enough for both the ten-second give-up and the ring's end to pass; neither may touch the
  // new round.
  game.wait(20);
  expectContinue();
}

TEST_F(VideoContinue, AClosedOrFailedVideoGrantsNothingAndMayBeAskedForAgain) {
  for (const AdOutcome refusal : {AdOutcome::dismiss, AdOutcome::fail}) {
    ask(refusal);
    game.step();
    expectNoContinue();
  }
  ask(AdOutcome::reward);
  game.step();
  expectContinue();
}

TEST_F(VideoContinue, ShieldsTheButtonsAndGivesUpTenSecondsAfterTheLatestRequest) {
  // The ten seconds of this first request would end about halfway through the second wait, so a
  // timer left running would show.
  ask(AdOutcome::dismiss);
  game.wait(5);
  ask(AdOutcome::silent);
  game.takeSounds();
  game.tapOn(restartButton);
  game.tapOn(continueButton);
  EXPECT_THAT(game.takeSounds(), IsEmpty());

  // The two taps above took a step each, so 2 + 597 stops one step short of 600, which is ten
  // seconds.
  steps(600 - 3);
  EXPECT_TRUE(isWaiting());
  game.step();
  expectNoContinue();
  EXPECT_TRUE(game.view().shows(homeButton)) << "the ring has run out meanwhile";
}

TEST_F(VideoContinue, ARewardAfterTheGiveUpIsNeverGranted) {
  ask(AdOutcome::silent);
  game.wait(12);
  game.ads().report(AdOutcome::reward);
  game.wait(0.5);
  expectNoContinue();

  // The late reward must not pass for the answer to this request. Some 13.7 seconds have run, so
  // the ring still leaves Continue there to be tapped.
  ask(AdOutcome::dismiss);
  game.wait(1);
  expectNoContinue();
}

TEST_F(VideoContinue, FlagsLeftByAnEarlierVideoNeitherGrantNorCancel) {
  // An old reward must not grant at once, and an old close must not end the wait.
  for (const int leftover : {app::videoRewarded, app::videoClosed}) {
    startLevelOver(3);
    app::globals.isVideoFlag = leftover;
    app::globals.isVideoRunning = leftover == app::videoRewarded;
    ask(AdOutcome::silent);
    game.wait(3);
    EXPECT_TRUE(isWaiting());
    game.ads().report(AdOutcome::reward);
    game.step();
    expectContinue();
  }
}

TEST_F(VideoContinue, APressBegunJustBeforeTheRingEndsStillCounts) {
  // The press starts at 14.9 seconds and its request goes out about 0.2 later, when the ring has
  // ended and Home is already up.
  game.wait(13.9);
  ask(AdOutcome::reward);
  EXPECT_TRUE(game.view().shows(homeButton));
  game.step();
  expectContinue();
}

}  // namespace
