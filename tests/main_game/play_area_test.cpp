/*
 * Plays the main game's board through taps and waits, then reads the outcome from the pictures
 * shown, the saved numbers, the sounds and the current screen. The fixture brings a plate to a
 * wanted state by serving real slices, because the slice in the pan is drawn by the game. Saved
 * values must be written before a level starts. Many waits are tied to the length of a flight, a
 * turn of the tray or the clock, so changing such a time in the game means working out the numbers
 * here again.
 */
#include <array>
#include <cmath>
#include <cstdio>

#include "main_game/rules.h"
#include "main_game_test.h"

namespace main_game {
namespace {

using app::globals;
using engine::Vec2;
using harness::tall;
using testing::Contains;
using testing::ElementsAre;
namespace keys = app::keys;

// A prefix shared by several pictures: one of them shows while the clean tool is idle, and seven
// while it is armed.
constexpr auto sponge = "XQ_PA_wipe_ani_";
constexpr auto rotateTool = "XQ_PA_rotate_tool.png";
constexpr auto grid = "XQ_PA_Middle_Grid.png";
constexpr Vec2 cleanTool = tall({662, 995});
constexpr Vec2 pan = tall({384, 512});

class PlayAreaTest : public MainGameTest {
protected:
  /// Serves the first plate whatever fits it, until it holds this many slices.
  void fillFirstPlateTo(int slices) {
    while (board().plates[0].sliceCount() < slices) serveFirstThatFits(0);
  }

  // Gets rid of unsuitable slices on the plates from index 1 on, so the first plate stays as it
  // was. Passing false waits for a slice that the first plate must refuse.
  void waitForSliceThatFitsFirstPlate(bool fits) {
    while (board().fits(board().plates[0]) != fits) serveFirstThatFits(1);
  }

  /// Plays until 0.1 s after the tap that meets the last target.
  void meetTheLastTarget() {
    // The board is read again after each tap and wait, so the loop stops in the last second before
    // the game leaves the level.
    for (Player player(game); !board().wanted.empty(); game.wait(0.1)) game.tap(player.choose());
  }

  /// How far the tray has turned.
  double trayAngle() const { return game.view().get("main_game_cloth.png").rotation; }

  /// The slices of a pizza that is leaving its plate: neither among a plate's own pictures, nor
  /// the pan's, which is drawn last.
  std::vector<harness::Seen> leavingSlices() const {
    // Goes through the pictures in drawing order. A base plate opens a run of slices that belong
    // to it, and any picture that is not a slice closes the run; slices outside a run are leaving
    // or in the pan.
    std::vector<harness::Seen> slices;
    bool onPlate = false;
    for (const harness::Seen& seen : game.view().nodes) {
      // The second name also begins like a slice's, so it has to be tested before the prefix
      // below.
      if (seen.image == "XQ_PA_BasePlate.png" || seen.image == "XQ_PA_pizza_up_part.png") {
        onPlate = true;
      } else if (!seen.image.starts_with("XQ_PA_pizza_")) {
        onPlate = false;
      } else if (!onPlate) {
        slices.push_back(seen);
      }
    }
    // The pan's slice is drawn last and is dropped here.
    if (!slices.empty()) slices.pop_back();
    return slices;
  }

private:
  void serveFirstThatFits(int from) {
    // Works on one snapshot, and at() throws if no plate from this index on has room, which ends
    // the test instead of looping on. The wait in tapPlate lets the slice land before the board is
    // read again.
    const SeenBoard seen = board();
    while (!seen.fits(seen.plates.at(from))) ++from;
    tapPlate(from);
  }
};

TEST_F(PlayAreaTest, APlateTakesASliceOnlyWhereItHasRoom) {
  startLevel(50);
  const SeenBoard first = board();
  tapPlate(0);
  // Positions run from 1 to 6 and kinds from index 0, so a slice at position 3 fills kinds[2].
  EXPECT_EQ(board().plates[0].kinds[first.position - 1], first.kind);
  EXPECT_EQ(coins(), 151);
  EXPECT_THAT(game.takeSoundNames(), ElementsAre("Pizza_Click.mp3"));

  waitForSliceThatFitsFirstPlate(false);
  const SeenBoard before = board();
  const int coinsBefore = coins();
  tapPlate(0);
  EXPECT_EQ(board().plates[0].kinds, before.plates[0].kinds);
  EXPECT_EQ(board().position, before.position);
  EXPECT_EQ(board().kind, before.kind);
  EXPECT_EQ(coins(), coinsBefore);
  // The last slice drawn is the pan's; it must be back at the centre after the refusal.
  EXPECT_THAT(game.view().pictures("XQ_PA_pizza_").back().center(), IsNear(pan, 0.01));
  EXPECT_TRUE(game.director().acceptsInput());
}

TEST_F(PlayAreaTest, TheSliceFliesToWhereTheTouchBeganAndLandsWhereItEnded) {
  startLevel(1);
  game.down(tall({384, 100}));
  game.up(board().plates[2].center);
  game.wait(0.05);
  // Half way through the flight of 0.1 s: between the pan at 512 and the touch at 100 lies 306.
  EXPECT_THAT(game.view().pictures("XQ_PA_pizza_1").back().center(), IsNear(tall({384, 306}), 1));
  game.wait(0.1);
  EXPECT_EQ(board().plates[2].sliceCount(), 1);
}

TEST_F(PlayAreaTest, AFullPlatePaysSevenCoinsAndTimeAndCountsOnce) {
  startLevel(2);
  // Uses up a fifth of the 60 s first, so that the gain of 10 percent is not cut off at a full
  // bar.
  game.wait(12);
  fillFirstPlateTo(5);
  waitForSliceThatFitsFirstPlate(true);
  const int coinsBefore = coins();
  const int wantedBefore = board().wanted[1];
  const double timeBefore = timeLeft();

  game.tap(board().plates[0].center);
  game.wait(0.1);
  EXPECT_EQ(board().plates[0].sliceCount(), 0);
  // Six coins for the pizza and one for the slice that completed it.
  EXPECT_EQ(coins(), coinsBefore + 7);
  EXPECT_TRUE(shows("+6") && shows("+1") && shows(std::to_string(coins())));
  EXPECT_EQ(board().wanted[1], wantedBefore - 1);
  EXPECT_NEAR(timeLeft(), timeBefore + 10, 0.3);
  EXPECT_THAT(game.takeSoundNames(), Contains("Done_Plate.mp3"));

  // The refilled bar runs for whole quarters of 60 s: with 62 percent left, 62 / 25 rounds up to
  // 3, giving 45 s. The screen must hold until 0.1 s before that and be gone 0.1 s after.
  game.wait(15 * std::ceil(timeLeft() / 25) - 0.1);
  EXPECT_EQ(game.screen(), "XQ_PlayArea");
  game.wait(0.2);
  EXPECT_EQ(game.screen(), "Times_Up");
  EXPECT_EQ(globals.AchivScore, coins());
}

TEST_F(PlayAreaTest, AFullPlateIsSeenWholeAsItLeavesWhileThePlateIsAlreadyFree) {
  startLevel(turningLevel);
  fillFirstPlateTo(5);
  waitForSliceThatFitsFirstPlate(true);
  // Waits until the tray has visibly turned, so a pizza drawn at the plate's first place or
  // bearing would be noticed.
  ASSERT_TRUE(game.waitUntil([&] { return std::fmod(trayAngle(), 360) > 30; }, 20));
  const SeenBoard before = board();
  // The expected pizza is the five slices on the plate plus the one about to be served, since the
  // plate itself is empty by the time it can be read.
  std::array<int, 6> made = before.plates[0].kinds;
  made[before.position - 1] = before.kind;

  game.tap(before.plates[0].center);
  game.wait(0.1);
  ASSERT_EQ(board().plates[0].sliceCount(), 0);
  std::array<int, 6> seen{};
  for (const harness::Seen& slice : leavingSlices()) {
    int kind = 0;
    int position = 0;
    // Kind and position are read back from the picture's name; both must be found.
    ASSERT_EQ(std::sscanf(slice.image.c_str(), "XQ_PA_pizza_%d_%d.png", &kind, &position), 2);
    seen.at(position - 1) = kind;
  }
  EXPECT_EQ(seen, made);

  // It rises over its plate as the tray turns it, and a tap goes through it to the plate.
  game.tap(board().plates[0].center);
  for (int step = 0; step < 12; ++step) {
    // Measured from the plate's present centre, because both move with the tray.
    const Vec2 rise = leavingSlices().at(0).center() - board().plates[0].center;
    EXPECT_NEAR(rise.x, 0, 0.5);
    EXPECT_THAT(rise.y, testing::AllOf(testing::Ge(-0.01), testing::Le(30))) << step;
    game.step();
  }
  EXPECT_EQ(board().plates[0].sliceCount(), 1);
  game.wait(0.4);
  EXPECT_THAT(leavingSlices(), testing::IsEmpty());
}

TEST_F(PlayAreaTest, AMixedPizzaCountsOnlyForAMixedTarget) {
  startLevel(6);
  fillFirstPlateTo(5);
  waitForSliceThatFitsFirstPlate(true);
  SeenBoard expected = board();
  ASSERT_THAT(expected.plates[0].kinds, testing::IsSupersetOf({1, 2}));
  ASSERT_GT(expected.wanted[2], 0);
  // Takes one off the expected count within the assertion, and so also demands that at least two
  // mixed pizzas were wanted.
  ASSERT_GT(--expected.wanted[7], 0);
  tapPlate(0);
  EXPECT_EQ(board().wanted, expected.wanted);
}

TEST_F(PlayAreaTest, AToolNeedsItsFullPriceAndGivesNoRefund) {
  const std::pair<Vec2, int> tools[] = {{cleanTool, 70}, {tall({48, 143}), 120}};
  const auto isArmed = [&] { return shows(grid) || game.view().pictures(sponge).size() > 1; };
  for (const auto& [button, price] : tools) {
    // One coin short must neither arm the tool nor cost anything. With the exact price, the second
    // tap puts the tool away and the coins stay spent.
    save(keys::ScoreCNT, price - 1);
    startLevel(1);
    game.tap(button);
    EXPECT_FALSE(isArmed());
    EXPECT_EQ(coins(), price - 1);

    save(keys::ScoreCNT, price);
    startLevel(1);
    game.tap(button);
    EXPECT_TRUE(isArmed());
    game.tap(button);
    EXPECT_FALSE(isArmed());
    EXPECT_EQ(coins(), 0);
  }
}

TEST_F(PlayAreaTest, TheCleanToolWaitsForAPlateWithSlices) {
  startLevel(1);
  tapPlate(3);
  game.tap(cleanTool);
  tapPlate(0);
  EXPECT_EQ(board().plates[0].sliceCount(), 0);
  // Tapping an empty plate neither uses up the tool nor serves the slice from the pan.
  EXPECT_EQ(game.view().pictures(sponge).size(), 7U);

  tapPlate(3);
  EXPECT_EQ(board().plates[3].sliceCount(), 0);
  EXPECT_EQ(game.view().pictures(sponge).size(), 1U);
  EXPECT_EQ(game.view().get("XQ_PA_wipe_ani_1.png").opacity, 255);
  EXPECT_EQ(coins(), 151 - 70);
}

TEST_F(PlayAreaTest, TheRotateToolTurnsTheSliceUntilItIsPlaced) {
  startLevel(50);
  const SeenBoard first = board();
  game.tap(pan);
  // Without the tool, a tap on the pan turns nothing.
  EXPECT_EQ(board().position, first.position);

  game.tapOn(rotateTool);
  // Seven turns go once round and one further, passing the step from 6 back to 1: a slice starting
  // at 6 goes to 1 first and ends at 1.
  for (int turns = 1; turns <= 7; ++turns) {
    game.tap(pan);
    EXPECT_EQ(board().position, (first.position + turns - 1) % 6 + 1);
  }
  tapPlate(0);
  // One place further on: the new position is first.position % 6 + 1, and the index is one less
  // than that.
  EXPECT_EQ(board().plates[0].kinds[first.position % 6], first.kind);
  EXPECT_FALSE(shows(grid));
  EXPECT_EQ(coins(), 150 - 120 + 1);
}

TEST_F(PlayAreaTest, EachHintShowsOnceEverAndUntilTheNextTouch) {
  const std::pair<Vec2, const char*> hints[] = {
      {cleanTool, "XQ_PA_Clean_Instructiontext.png"},
      {tall({48, 143}), "XQ_PA_Rotate_Instructiontext.png"}};
  // Enough for both tools in both runs, which cost 380 together.
  save(keys::ScoreCNT, 1000);
  // The second run starts the level afresh, so a hint that stays away must have been remembered
  // beyond the level.
  for (const bool firstRun : {true, false}) {
    startLevel(1);
    for (const auto& [button, hint] : hints) {
      game.tap(button);
      game.wait(2);
      EXPECT_EQ(shows(hint), firstRun) << hint;
      game.tap({384, 20});
      EXPECT_FALSE(shows(hint) || shows("common_bg.png") || shows("XQ_PA_Sliceblack.png"));
    }
  }
}

TEST_F(PlayAreaTest, AVideoPaysOnceAndNeverRestartsAPausedClock) {
  startLevel(1);
  game.ads().nextOutcome = harness::AdOutcome::dismiss;
  game.tapOn("btn_Video.png");
  // The second tap must not ask for another video while the first is under way.
  game.tapOn("btn_Video.png");
  game.wait(1);
  EXPECT_THAT(game.takeHostCalls(), ElementsAre("video"));
  EXPECT_EQ(coins(), 150);

  pause();
  const double pausedAt = timeLeft();
  // The reward is reported twice while the game is paused; it pays 100 once, and the clock stays
  // where it was.
  for (int report = 0; report < 2; ++report) {
    game.ads().report(harness::AdOutcome::reward);
    game.wait(1);
  }
  EXPECT_EQ(coins(), 250);
  EXPECT_TRUE(shows("250"));
  EXPECT_EQ(timeLeft(), pausedAt);
}

TEST_F(PlayAreaTest, TheTrayTurnsAndRestsByTurnsWhileItsPlatesKeepTheirBearing) {
  startLevel(turningLevel);
  // startLevel has already waited 1 s, so the first turn begins about 10 s into the level. A full
  // turn takes 10 s, or 36 degrees a second, and a rest of 10 s follows: 2.5 s of turning give the
  // 90 degrees checked below.
  game.wait(9);
  EXPECT_EQ(trayAngle(), 0);
  game.wait(2.5);
  EXPECT_THAT(board().plates[0].center, IsNear(tall({384 + 218, 512}), 0.01));
  EXPECT_NEAR(game.view().get("XQ_PA_BasePlate.png").rotation, 0, 0.01);
  game.wait(17.5);
  EXPECT_NEAR(trayAngle(), 360, 0.01);
  game.wait(2.5);
  EXPECT_NEAR(trayAngle(), 450, 0.01);
}

TEST_F(PlayAreaTest, ATurningPlateTakesNoTapFromThePanOrFromItsNeighbour) {
  startLevel(turningLevel);
  // About 1.25 s into the turn, the tray stands near 45 degrees, where an upright box around a
  // turned square is widest and would reach furthest into its surroundings.
  game.wait(10.25);
  game.tap(engine::lerp(pan, board().plates[0].center, 0.42));
  EXPECT_THAT(game.takeSoundNames(), testing::IsEmpty());

  const SeenBoard seen = board();
  // At 0.38 of the way the point is nearer to plate 1, which must take the slice.
  game.tap(engine::lerp(seen.plates[1].center, seen.plates[0].center, 0.38));
  game.wait(0.2);
  EXPECT_EQ(board().plates[1].sliceCount(), 1);
}

TEST_F(PlayAreaTest, APauseHoldsBackTheFirstTurnAndOnlyOneCycleFollows) {
  startLevel(turningLevel);
  pause();
  // Longer than the first rest, so the turn falls due during the pause and starts on resuming; 5 s
  // then give 180 degrees.
  game.wait(15);
  EXPECT_EQ(trayAngle(), 0);
  resume();
  game.wait(5);
  pause();
  const double pausedAt = trayAngle();
  EXPECT_NEAR(pausedAt, 180, 1);
  game.wait(30);
  EXPECT_EQ(trayAngle(), pausedAt);
  resume();
  game.wait(19);
  // Resuming starts a whole new turn from the angle reached. It is over after 10 s, and the next
  // is not due at 19 s; a second cycle left running would add to the 360.
  EXPECT_NEAR(trayAngle(), pausedAt + 360, 0.01);
}

TEST_F(PlayAreaTest, ThePausePopupShieldsTheBoardAndItsCrossResumesOnceItHasLeft) {
  startLevel(1);
  pause();
  const double pausedAt = timeLeft();
  tapPlate(0);
  EXPECT_EQ(coins(), 150);
  game.tapOn("SH_XQ_Closee.png");
  // The clock starts again only when the popup has gone, about 1.2 s after the tap. One percent of
  // 60 s is 0.6 s, which is what the next wait measures.
  game.wait(1.1);
  EXPECT_EQ(timeLeft(), pausedAt);
  game.wait(0.7);
  EXPECT_NEAR(timeLeft(), pausedAt - 1, 0.1);
  tapPlate(0);
  EXPECT_EQ(coins(), 151);
}

TEST_F(PlayAreaTest, TheTouchThatPausesPlacesNothingAndASecondOneOpensNoSecondPopup) {
  startLevel(1);
  // The touch goes down on the pause button and comes up over a plate with the popup already open.
  game.down(game.view().get("XQ_PA_Pause.png").center());
  game.wait(1);
  game.up(board().plates[0].center);
  game.wait(0.5);
  EXPECT_EQ(board().plates[0].sliceCount(), 0);

  pause();
  EXPECT_EQ(game.view().pictures("SH_XQ_Popup").size(), 1U);
  resume();
  tapPlate(0);
  EXPECT_EQ(board().plates[0].sliceCount(), 1);
}

TEST_F(PlayAreaTest, AWinOpensOneLevelWhateverIsDoneInItsLastSecond) {
  startLevel(1);
  meetTheLastTarget();
  // Leaving by the back button in the last second must still save the win; the pause button must
  // not hold up the level's end.
  EXPECT_TRUE(follow("XQ_PA_Back.png", "Main_LevelScreen"));
  EXPECT_EQ(saved(keys::TotalLevelOpen), 2);

  startLevel(2);
  meetTheLastTarget();
  EXPECT_TRUE(follow("XQ_PA_Pause.png", "XQ_Level_Complate"));
  EXPECT_EQ(saved(keys::TotalLevelOpen), 3);

  // With the last level already open, winning it must not raise the number past levelCount.
  save(keys::TotalLevelOpen, levelCount);
  startLevel(levelCount);
  meetTheLastTarget();
  EXPECT_EQ(globals.TotalLevelOpen, levelCount);
}

TEST_F(PlayAreaTest, RestartBringsBackTheFullTargets) {
  startLevel(2);
  while (shows("4 X")) Player(game).playOneSlice();
  pause();
  // The two button pictures are named crosswise: this one starts the level again, while resume()
  // taps XQ_PP_Restart.png to go on.
  ASSERT_TRUE(follow("XQ_PP_Resum.png", "XQ_PlayArea"));
  EXPECT_TRUE(shows("4 X"));
  pause();
  EXPECT_TRUE(follow("XQ_PP_MainMenu.png", "Main_Screen"));
}

TEST_F(PlayAreaTest, ATimeUpDuringTheFadeAfterBackChangesNothing) {
  startLevel(1);
  // With the second spent in startLevel this makes 59.4 s, so the 60 s run out shortly after Back
  // is tapped.
  game.wait(58.4);
  EXPECT_TRUE(follow("XQ_PA_Back.png", "Main_LevelScreen"));
  EXPECT_EQ(game.screen(), "Main_LevelScreen");
  // The tap is the only sound, so running out of time was not announced either.
  EXPECT_THAT(game.takeSoundNames(), ElementsAre("tap button.mp3"));
}

}  // namespace
}  // namespace main_game
