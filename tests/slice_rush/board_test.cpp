/*
 * Plays the slice rush on its board: toppings ride in on a belt, and the player turns the pizza
 * and drops them to complete the combinations shown. The tests decide from what player.look()
 * sees, choose a slice that would or would not match, and let the player turn and drop. The target
 * still to be served is in app::globals.targetSlice, which some tests lower so that a single match
 * wins. Wins and the stock of chillies are read back from the saved keys, to show that they were
 * kept at once.
 */
#include <algorithm>
#include <numeric>

#include "rush_test.h"

namespace slice_rush {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int chilli = 11;

class Board : public RushTest {
protected:
  int toppingsOnPizza() const {
    const auto slices = player.look().slices;
    return std::accumulate(slices.begin(), slices.end(), 0,
                           [](int sum, const Toppings& slice) { return sum + slice.size(); });
  }

  // Slices are numbered from the one on top at the moment of looking. A turn therefore changes
  // what the numbers mean, and a number must come from a fresh look.
  void dropOn(int slice) {
    ASSERT_TRUE(player.awaitTopping());
    player.turnTo(slice);
    player.drop();
  }

  /// Plays level 5, whose one combination is three different toppings, until seventeen slots are
  /// filled and the topping on the belt would finish a combination on the top slice.
  void fillAllButTheWinningSlot() {
    // The toppings depend on the seed, so seeds are tried until one leaves the wanted board.
    // Seventeen is one short of the 18 slots, six slices of three.
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
      game.setSeed(seed);
      startLevel(5);
      for (int filled = 0; filled < 17; ++filled) dropOn(sliceThatWillNotMatch());
      // With no topping on the belt there is nothing to match, so the next seed has its turn.
      if (!player.awaitTopping()) continue;
      const BoardSight board = player.look();
      for (int slice = 0; slice < 6; ++slice) {
        if (wouldMatch(board, slice)) return player.turnTo(slice);
      }
    }
    // A fatal failure leaves only this function, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    FAIL() << "no seed led there";
  }

  // Adds the topping on the belt to the slice and compares without regard to order: 4, 5 and then
  // 6 complete {6, 4, 5}, while {6, 6, 5} needs both sixes. There must be a rider, since front()
  // of an empty list is undefined.
  static bool wouldMatch(const BoardSight& board, int slice) {
    Toppings toppings = board.slices[slice];
    toppings.push_back(board.riders.front());
    return std::ranges::any_of(board.combinations, [&](const Toppings& combination) {
      return std::ranges::is_permutation(toppings, combination);
    });
  }

  // Gives the first slice that has room and would not be completed. 0 is also the answer when
  // there is no such slice or no topping comes, so it is no proof of a free slot.
  int sliceThatWillNotMatch() {
    if (!player.awaitTopping()) return 0;
    const BoardSight board = player.look();
    for (int slice = 0; slice < 6; ++slice) {
      if (board.slices[slice].size() < 3 && !wouldMatch(board, slice)) return slice;
    }
    return 0;
  }
};

TEST_F(Board, ShowsTheCombinationsAndCountsDownToTheFirstTopping) {
  startLevel(100, 12);
  EXPECT_THAT(player.look().combinations,
              ElementsAre(Toppings{1, 2, 3}, Toppings{4, 5, 2}, Toppings{4, 1, 3}));
  EXPECT_THAT(game.view().texts(), testing::UnorderedElementsAre("Level : 100", "12", "12"));

  startLevel(7);
  EXPECT_THAT(player.look().combinations, ElementsAre(Toppings{6, 6, 5}, Toppings{6, 4, 5}));
  EXPECT_THAT(game.view().texts(), testing::UnorderedElementsAre("Level : 07", "05", "01"));
  // The looks that follow fall 0.8, 1.5, 2.2 and 2.9 seconds after the start, one in each beat,
  // and the first topping is there by 3.15.
  game.wait(0.1);
  for (const char* beat :
       {"SR_Number_3.png", "SR_Number_2.png", "SR_Number_1.png", "SR_Number_GO.png"}) {
    EXPECT_THAT(player.look().riders, IsEmpty());
    game.wait(0.7);
    EXPECT_THAT(game.view().pictures("SR_Number_"), SizeIs(1));
    EXPECT_TRUE(shows(beat)) << beat;
  }
  game.wait(0.25);
  EXPECT_THAT(player.look().riders, SizeIs(1));
  EXPECT_FALSE(shows("Loading_BG_2.png"));
}

TEST_F(Board, EveryTapAlongTheBottomEdgeTurnsOrDrops) {
  // The values lie close to the borders at 270 and 497 and to the window's edges. Below 270 the
  // pizza turns one way, above 497 the other, and between them the topping drops.
  for (const double x : {1, 269, 271, 496, 499, 767}) {
    SCOPED_TRACE(x);
    startLevel(1);
    dropOn(0);
    ASSERT_TRUE(player.awaitTopping());
    // The second tap falls within the turn or the drop, and adds nothing.
    game.tap({x, 1});
    game.tap({x, 1});
    game.wait(0.3);
    const auto slices = player.look().slices;
    // One turn takes the topping from place 0 to 5 or to 1. Had the second tap counted, it would
    // be at 4 or 2.
    EXPECT_EQ(slices[5].size(), x < 270 ? 1 : 0);
    EXPECT_EQ(slices[0].size(), x > 270 && x < 497 ? 2 : 0);
    EXPECT_EQ(slices[1].size(), x > 497 ? 1 : 0);
  }
}

TEST_F(Board, AToppingCannotBeDroppedEarlyAndSinksByItself) {
  startLevel(1);
  game.wait(3.6);
  const Toppings topping = player.look().riders;
  game.tap(RushPlayer::middle);
  // The early tap is not stored up for later: after 7.8 seconds the pizza is still bare, and by
  // 8.1 the topping has sunk onto it.
  game.wait(4.2);
  EXPECT_EQ(toppingsOnPizza(), 0);
  game.wait(0.3);
  EXPECT_EQ(player.look().slices[0], topping);
  EXPECT_THAT(game.takeSoundNames(), ElementsAre("SR_PutSound.mp3"));
}

TEST_F(Board, ADropDuringATurnLandsOnOneSlice) {
  // The turn is tapped this many steps after the drop. The drop's own tap takes one of them, hence
  // the loop to steps - 1.
  for (int steps = 4; steps <= 12; ++steps) {
    SCOPED_TRACE(steps);
    startLevel(1);
    ASSERT_TRUE(player.awaitTopping());
    game.tap(RushPlayer::middle);
    for (int step = 0; step < steps - 1; ++step) game.step();
    game.tap(RushPlayer::rightSide);
    game.wait(0.6);
    EXPECT_EQ(toppingsOnPizza(), 1);
    EXPECT_THAT(player.look().riders, SizeIs(1));
  }
}

TEST_F(Board, AMatchInTheLastFreeSlotIsServedYetThePizzaWasFullAndLoses) {
  ASSERT_NO_FATAL_FAILURE(fillAllButTheWinningSlot());
  const int before = app::globals.targetSlice;
  game.takeSounds();
  player.drop();
  EXPECT_TRUE(shows("0" + std::to_string(before - 1)));
  EXPECT_EQ(app::globals.targetSlice, before - 1);

  // The match is served, which leaves five slices, but the target is not reached and the drop had
  // filled the last slot. The loss shows 0.6 seconds later.
  game.wait(0.55);
  EXPECT_EQ(game.screen(), "Slice_Rush");
  EXPECT_THAT(game.view().pictures("SR_Pizza_"), SizeIs(5));
  game.wait(0.05);
  EXPECT_EQ(game.screen(), "SliceRush_LevelFiled");
  EXPECT_THAT(game.takeSoundNames(), ElementsAre("SR_PutSound.mp3", "Level_Up_Snd.mp3"));
}

TEST_F(Board, AWinOnAFullPizzaIsKeptAndCompletesAfterAContinue) {
  ASSERT_NO_FATAL_FAILURE(fillAllButTheWinningSlot());
  // With one slice to go, the same drop both fills the pizza and wins.
  app::globals.targetSlice = 1;
  player.drop();
  // Kept at once, however soon the player leaves.
  EXPECT_EQ(app::keys::SRSelectedLevel.read(), 6);
  const engine::Vec2 backButton = game.view().get("SR_LS_BackButton.png").center();
  // Each tap takes a step, so for half a second neither the back key nor the button may lead away.
  for (int step = 0; step < 30; ++step) {
    ASSERT_EQ(game.screen(), "Slice_Rush");
    game.back();
    game.tap(backButton);
  }
  ASSERT_TRUE(game.waitUntil([&] { return game.screen() == "SliceRush_LevelFiled"; }, 0.2));
  game.wait(1.0);
  game.ads().nextOutcome = harness::AdOutcome::reward;
  game.tapOn("SR_LF_Continue.png");
  ASSERT_TRUE(game.waitUntil([&] { return game.screen() == "Slice_Rush"; }, 1));
  game.wait(0.35);
  // The change of screen is over and a single scene is left before the completion screen takes its
  // place.
  EXPECT_EQ(game.director().sceneCount(), 1);
  EXPECT_EQ(game.screen(), "Slice_Rush");
  game.wait(0.1);
  EXPECT_EQ(game.screen(), "SliceRush_LevelCompletion");
  EXPECT_EQ(app::globals.SRSelectedLevel, 6);
}

TEST_F(Board, AWinIsKeptByAPlayerWhoQuitsAtOnce) {
  startLevel(3);
  app::globals.targetSlice = 1;
  // Each match lowers the target, so the loop ends with the win. Should the level be lost first,
  // no topping comes and the assertion ends it.
  while (app::globals.targetSlice > 0) {
    ASSERT_TRUE(player.awaitTopping()) << "the level ended at " << game.screen();
    const BoardSight board = player.look();
    int slice = sliceThatWillNotMatch();
    // A slice that the topping completes takes precedence; the one that will not match merely
    // keeps the level going.
    for (int each = 0; each < 6; ++each) {
      if (wouldMatch(board, each)) slice = each;
    }
    player.turnTo(slice);
    player.drop();
  }
  EXPECT_EQ(game.screen(), "Slice_Rush");
  // Starts the game again at the list, which must show level 4, opened by the win in level 3.
  game.startAt([] { return app::routes().sliceRushList(); });
  arriveAt("SliceRush_LevelScreen");
  EXPECT_TRUE(shows("4"));
}

TEST_F(Board, AFullPizzaOrAToppingOnAFullSliceLosesTheLevel) {
  startLevel(15);
  // Six slices of three toppings make 18. As none of them matches, no slice is served to make
  // room.
  for (int topping = 0; topping < 18; ++topping) dropOn(sliceThatWillNotMatch());
  game.wait(0.55);
  EXPECT_EQ(toppingsOnPizza(), 18);
  game.wait(0.05);
  EXPECT_EQ(game.screen(), "SliceRush_LevelFiled");

  startLevel(15);
  for (int topping = 0; topping < 3; ++topping) dropOn(0);
  game.takeSounds();
  // The fourth topping finds the slice full: it is not placed and makes no sound, and half a
  // second later the level is lost.
  dropOn(0);
  game.wait(0.45);
  EXPECT_EQ(toppingsOnPizza(), 3);
  game.wait(0.05);
  EXPECT_EQ(game.screen(), "SliceRush_LevelFiled");
  EXPECT_THAT(game.takeSounds(), IsEmpty());
}

TEST_F(Board, AChilliReplacesTheToppingAndClearsOneSlice) {
  startLevel(15, 3);
  // The second drop brings the neighbour to the top and the third stays on it. The top slice then
  // holds two toppings and another holds one, so clearing the top takes the total from 3 to 1.
  for (const int slice : {0, 1, 0}) dropOn(slice);
  ASSERT_TRUE(player.awaitTopping());
  const int target = app::globals.targetSlice;

  // Tapped just as the topping is about to land.
  game.tap(RushPlayer::middle);
  game.wait(0.15);
  game.tapOn("SR_HintBtn.png");
  // While the chilli rides, further taps on the hint or the middle do nothing: the stock goes from
  // 3 to 2 once, and the belt keeps one rider.
  for (int taps = 0; taps < 80; ++taps) {
    game.tapOn("SR_HintBtn.png");
    game.tap(RushPlayer::middle);
    ASSERT_THAT(player.look().riders, SizeIs(1));
  }
  EXPECT_THAT(player.look().riders, ElementsAre(chilli));
  EXPECT_EQ(toppingsOnPizza(), 3);
  EXPECT_EQ(app::keys::SRLevelHint.read(), 2);
  EXPECT_TRUE(shows("02"));

  game.wait(1.0);
  EXPECT_THAT(player.look().slices[0], IsEmpty());
  EXPECT_EQ(toppingsOnPizza(), 1);
  EXPECT_THAT(player.look().riders, ElementsAre(testing::Ne(chilli)));
  // A slice that the chilli clears does not count as served.
  EXPECT_EQ(app::globals.targetSlice, target);
  dropOn(0);
  game.wait(0.2);
  EXPECT_THAT(player.look().slices[0], SizeIs(1));
}

TEST_F(Board, AChilliNeedsAToppingInFlightAndOneInStock) {
  startLevel(1, 16);
  // The countdown is still running, so there is no topping to replace and the stock stays at 16.
  game.wait(1.5);
  game.tapOn("SR_HintBtn.png");
  EXPECT_EQ(app::keys::SRLevelHint.read(), 16);
  EXPECT_THAT(game.takeSounds(), IsEmpty());

  ASSERT_TRUE(player.awaitTopping());
  // Taken before sixteen chillies are spent one after the other. The same count at the end shows
  // that they left no nodes behind.
  const std::size_t nodes = game.nodeCount();
  for (int left = 15; left >= 0; --left) {
    game.tapOn("SR_HintBtn.png");
    EXPECT_EQ(app::keys::SRLevelHint.read(), left);
    game.wait(3.8);
  }
  game.takeSounds();
  game.tapOn("SR_HintBtn.png");
  game.wait(0.3);
  EXPECT_THAT(game.takeSounds(), IsEmpty());
  EXPECT_THAT(player.look().riders, ElementsAre(testing::Ne(chilli)));
  EXPECT_EQ(game.nodeCount(), nodes);
}

}  // namespace
}  // namespace slice_rush
