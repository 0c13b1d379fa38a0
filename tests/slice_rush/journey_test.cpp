/*
 * Plays the game from screen to screen by tapping pictures and texts in a harness, and checks what
 * is shown, heard and saved. Tests open a screen through startAt or startLevel, let arriveAt wait
 * out the change of screens, and leave the play on the board to the player object. Progress sits
 * in two places: the saved SRSelectedLevel holds the highest open level, the global of that name
 * the level being played.
 */
#include <algorithm>

#include "rush_test.h"
#include "slice_rush/levels.h"
#include "support/level_tables.h"

namespace slice_rush {
namespace {

using app::globals;
using Journey = RushTest;

constexpr auto hub = "Main_LevelScreen";
constexpr auto list = "SliceRush_LevelScreen";
constexpr auto board = "Slice_Rush";
constexpr auto completion = "SliceRush_LevelCompletion";
constexpr auto failure = "SliceRush_LevelFiled";

TEST_F(Journey, ANewPlayerLearnsWinsAndFindsTheNextLevelOpenAfterARestart) {
  game.startAt([] { return app::routes().sliceRushList(); });
  arriveAt(list);
  EXPECT_THAT(game.view().texts(), testing::ElementsAre("1"));
  game.tapOn("SR_LS_Lock.png");
  EXPECT_THAT(game.takeSounds(), testing::IsEmpty());
  game.tapOn("1");
  arriveAt(board);
  player.readTutorial();
  ASSERT_TRUE(player.playLevel());
  arriveAt(completion);
  game.tapOn("SR_Next.png");
  arriveAt(board);
  EXPECT_TRUE(shows("Level : 02"));
  game.tapOn("SR_LS_BackButton.png");
  arriveAt(list);

  // Starting again keeps the store, so level 2 can only be open here because the win was saved.
  game.startAt([] { return app::routes().sliceRushList(); });
  arriveAt(list);
  EXPECT_THAT(game.view().texts(), testing::ElementsAre("1", "2"));
  game.tapOn("2");
  arriveAt(board);
  EXPECT_TRUE(shows("SR_Number_3.png"));
}

TEST_F(Journey, TheListLiesBetweenTheHubAndTheBoard) {
  startAtHub();
  for (const bool byKey : {false, true}) {
    game.tapOn("MLS_Scroll_Obj_3.png");
    arriveAt(list);
    game.wait(0.5);
    byKey ? game.back() : game.tapOn("SR_LS_BackButton.png");
    arriveAt(hub);
  }
}

TEST_F(Journey, TheWheelTakesTheListToItsLastRowWholeAndBack) {
  game.store().writeInt("SRSelectedLevel", 100);
  game.startAt([] { return app::routes().sliceRushList(); });
  arriveAt(list);
  const auto lowestButton = [&] {
    // Starts at the top of the 1024 high design, with y growing upwards, so a list without buttons
    // fails the check below.
    double lowest = 1024;
    for (const auto& button : game.view().pictures("SR_LS_Button.png")) {
      lowest = std::min(lowest, button.box.bottom());
    }
    return lowest;
  };
  game.wheel({384, 500}, -300);
  game.wait(5);
  EXPECT_FALSE(shows("1"));
  // The last row stands on the foot of the list, with no empty rows below it.
  EXPECT_NEAR(lowestButton(), 66, 0.5);
  EXPECT_TRUE(shows("100"));

  game.wheel({384, 500}, 300);
  game.wait(5);
  EXPECT_TRUE(shows("1"));
  game.tapOn("1");
  arriveAt(board);
  EXPECT_TRUE(shows("Level : 01"));
}

TEST_F(Journey, ReplayingAnOldLevelLeavesProgressAlone) {
  game.store().writeInt("SRSelectedLevel", 40);
  startLevel(1);
  ASSERT_TRUE(player.playLevel());
  arriveAt(completion);
  game.wait(1.5);
  // The back key must not leave this screen: Replay is still to be tapped on it.
  game.back();
  game.tapOn("SR_Replay.png");
  arriveAt(board);
  EXPECT_TRUE(shows("Level : 01"));
  EXPECT_EQ(app::keys::SRSelectedLevel.read(), 40);
  EXPECT_EQ(globals.SRAdsCNT, 1);
}

TEST_F(Journey, AfterTheLastLevelNextOpensTheList) {
  startLevel(levelCount);
  // startLevel sets the level's own target, so the shorter one has to be written after it.
  globals.targetSlice = 1;
  ASSERT_TRUE(player.playLevel());
  arriveAt(completion);
  game.tapOn("SR_Next.png");
  arriveAt(list);
  EXPECT_EQ(app::keys::SRSelectedLevel.read(), levelCount + 1);
  EXPECT_FALSE(shows("SR_LS_Lock.png"));
}

TEST_F(Journey, AContinueIsOfferedOnNearMissesButNotOnEveryThirdResult) {
  // An offer needs three slices or fewer to go and a result that is not a third one. With 2
  // earlier results this is the third, so even 1 slice left gets no offer; with 3 earlier it is
  // the fourth, and 3 left is offered again.
  const struct {
    int earlierResults;
    int slicesLeft;
    bool offered;
  } cases[] = {{0, 3, true}, {0, 4, false}, {1, 1, true}, {2, 1, false}, {3, 3, true}};
  for (const auto& [earlierResults, slicesLeft, offered] : cases) {
    SCOPED_TRACE(testing::Message() << earlierResults << " results, " << slicesLeft << " left");
    startLevel(15);
    globals.SRAdsCNT = earlierResults;
    globals.targetSlice = slicesLeft;
    player.loseLevel();
    arriveAt(failure);
    EXPECT_EQ(shows("SR_LF_Continue.png"), offered);
    EXPECT_EQ(shows("SR_LF_Home.png"), !offered);
  }
}

TEST_F(Journey, ALostLevelIsContinuedJustAsItStoodAndCanStillBeWon) {
  startLevel(2);
  player.loseLevel();
  arriveAt(failure);
  const int slicesLeft = globals.targetSlice;

  // A dismissed video must not count as watched, even with the rewarded flag still set, so the
  // failure screen stays.
  game.ads().nextOutcome = harness::AdOutcome::dismiss;
  globals.isVideoFlag = app::videoRewarded;  // Left by some earlier video.
  game.tapOn("SR_LF_Continue.png");
  game.wait(1.0);
  EXPECT_EQ(game.screen(), failure);

  game.ads().nextOutcome = harness::AdOutcome::reward;
  game.tapOn("SR_LF_Continue.png");
  ASSERT_TRUE(game.waitFor(board));
  // The failure screen lay over the board as a second scene; continuing takes it off and shows the
  // same board again.
  EXPECT_EQ(game.director().sceneCount(), 1);
  EXPECT_EQ(globals.targetSlice, slicesLeft);
  EXPECT_THAT(player.look().slices[0], testing::SizeIs(3));
  EXPECT_TRUE(player.playLevel());
}

TEST_F(Journey, ResetLeavesNoBoardBeneath) {
  startLevel(15);
  player.loseLevel();
  arriveAt(failure);
  EXPECT_EQ(game.director().sceneCount(), 2);
  game.wait(1.0);
  game.back();
  game.tapOn("SR_LF_Reset.png");
  arriveAt(board);
  EXPECT_EQ(game.director().sceneCount(), 1);
  EXPECT_TRUE(shows("Level : 15"));
  EXPECT_THAT(player.look().slices, testing::Each(testing::IsEmpty()));
}

TEST_F(Journey, HomeFollowsTheOfferAndLeavesNoBoardBeneath) {
  startLevel(2);
  player.loseLevel();
  // No arriveAt before this, as its half second would shift the count: Home is still missing at
  // 14.5 seconds and there by 15.1.
  game.wait(14.5);
  EXPECT_FALSE(shows("SR_LF_Home.png"));
  game.wait(0.6);
  game.tapOn("SR_LF_Home.png");
  arriveAt(hub);
  EXPECT_EQ(game.director().sceneCount(), 1);
}

TEST_F(Journey, ReplayTappedTwiceAcrossTheInputGateReplaysOnce) {
  startLevel(1);
  ASSERT_TRUE(player.playLevel());
  ASSERT_TRUE(game.waitUntil([&] { return game.screen() == completion; }, 1));
  // The taps fall 0.9 and 1.05 seconds after the screen appears, and together they must count as
  // one replay.
  game.wait(0.9);
  game.tapOn("SR_Replay.png");
  game.wait(0.15);
  ASSERT_TRUE(game.director().acceptsInput());
  game.tapOn("SR_Replay.png");
  arriveAt(board);
  EXPECT_TRUE(shows("Level : 01"));
  EXPECT_EQ(globals.SRSelectedLevel, 1);
  EXPECT_EQ(app::keys::SRSelectedLevel.read(), 2);
}

TEST_F(Journey, AGrantedContinueGivesTheBoardItsInputHoweverQuickTheNextTap) {
  for (const bool resetToo : {true, false}) {
    SCOPED_TRACE(resetToo ? "Reset" : "Continue again");
    startLevel(2);
    player.loseLevel();
    arriveAt(failure);
    game.wait(1.0);
    // The picture may be gone by the second tap, so its place is kept and tapped directly.
    const engine::Vec2 place = game.view().get("SR_LF_Continue.png").center();
    game.ads().nextOutcome = harness::AdOutcome::reward;
    game.takeHostCalls();
    game.tap(place);
    game.wait(0.1);
    resetToo ? game.tapOn("SR_LF_Reset.png") : game.tap(place);
    ASSERT_TRUE(game.waitUntil([&] { return game.screen() == board; }, 1));
    game.step();
    EXPECT_TRUE(game.director().acceptsInput());
    EXPECT_EQ(game.director().sceneCount(), 1);
    EXPECT_THAT(game.takeHostCalls(), testing::ElementsAre("video"));
  }
}

/// Ten levels to a case.
class Campaign : public RushTest, public testing::WithParamInterface<LevelShard> {};

TEST_P(Campaign, EveryLevelIsWonWithoutAChilli) {
  int lastTarget = 1;
  for (int level = GetParam().first; level <= GetParam().last; ++level) {
    SCOPED_TRACE(level);
    bool won = false;
    for (int attempt = 1; attempt <= 5 && !won; ++attempt) {
      // Each attempt at a level gets its own seed, 107 and then 207 for level 7, so a retry
      // differs yet can be repeated.
      game.setSeed(100 * attempt + level);
      startLevel(level, 0);
      // Targets may stay equal but not fall as levels go up; a retry compares the level with
      // itself.
      EXPECT_GE(globals.targetSlice, lastTarget);
      lastTarget = globals.targetSlice;
      won = player.playLevel();
    }
    ASSERT_TRUE(won);
    EXPECT_EQ(app::keys::SRSelectedLevel.read(), level + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(From, Campaign, levelShards(levelCount, 10),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace slice_rush
