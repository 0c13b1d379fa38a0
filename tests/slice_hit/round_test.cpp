/*
 * Plays rounds of the slice hit and pins their rules: the difficulty by best round, the places
 * with a hurdle, the flight and count of a slice, winning, losing and leaving. A round reads its
 * counters from app::globals and its best round from the saved key, so the fixture writes both
 * before launching. Much depends on the order of events within a few frames, such as a slice that
 * is counted before it collides, which is why the tests count single steps after a throw or a
 * crash.
 */
#include <cmath>
#include <set>

#include "slice_hit/slice_hit_test.h"
#include "slice_hit/slice_tally.h"

namespace {

using harness::tall;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto crashSound = "Done_Plate.mp3";

class SliceHitRound : public SliceHitTest {
protected:
  // Takes the sounds away as it looks, so a second call reports only what was heard since the
  // first.
  bool heard(const std::string& sound) { return std::ranges::count(game.takeSoundNames(), sound); }

  /// Throws so that a chilli or bomb is straight below the plate `frames` later.
  void throwAtHurdle(int frames) {
    const auto rotation = [&] { return game.view().pictures("SH_Hardles_").at(0).rotation; };
    // The angle after which the hurdle's items repeat: half a turn for picture 2, otherwise a
    // third.
    const double spacing = game.view().shows("SH_Hardles_2.png") ? 180 : 120;
    double before = rotation();
    game.step();
    ASSERT_TRUE(game.waitUntil(
        [&] {
          // Predicts the hurdle's angle from the step just measured. Where the angle wraps, the
          // measured speed is off by 360, but that times a whole number of frames is a multiple of
          // the spacing, so the remainder drops it.
          const double speed = rotation() - std::exchange(before, rotation());
          return std::abs(std::remainder(before + 180 + speed * frames, spacing)) < 1;
        },
        20));
    tapAtOnce(openTable);
  }
};

// This one pins the table by hand, so that a change to it is made on purpose; the others read it.
TEST_F(SliceHitRound, TheBestRoundSetsTheSpeedAndTheSlicesNeeded) {
  struct Case {
    std::vector<int> bestRounds;
    double speed;
    std::set<std::size_t> slices;
  };
  for (const Case& row : std::vector<Case>{{{1, 3}, 1.8, {4}},
                                           {{4, 6}, 2.0, {5}},
                                           {{7, 10}, 2.2, {5, 6}},
                                           {{11, 15}, 2.5, {5, 6}},
                                           {{16, 20}, 3.0, {5, 6}},
                                           {{21, 50}, 3.5, {5, 6}},
                                           {{51, 999'999'999}, 4.0, {5, 6}}}) {
    std::set<std::size_t> slices;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
      // Odd seeds take the upper end of the range and even seeds the lower. Six seeds also meet
      // both slice counts where a row allows two.
      const int best = row.bestRounds[seed % 2];
      game.setSeed(seed);
      launchRound(best, {});
      game.step();
      EXPECT_DOUBLE_EQ(plateRotation(), row.speed) << "the plate's speed at best round " << best;
      const auto icons = game.view().pictures("SH_SliceWhite");
      EXPECT_THAT(icons.back().center(), IsNear(tall({65, 170}), 0.01));
      // No slice has been counted yet, so the white icons are all that the round asks for.
      slices.insert(icons.size());
    }
    EXPECT_EQ(slices, row.slices) << "the slices asked for up to best round " << row.bestRounds[1];
  }
}

TEST_F(SliceHitRound, TheHurdleFollowsThePlaceInTheRunAndTheLabelTheRoundCounter) {
  std::vector<int> withHurdle;
  for (int place = 1; place <= 12; ++place) {
    // The round counter stays at 7 while the place goes from 1 to 12, so neither can pass for the
    // other.
    launchRound(30, {.round = 7, .roundOfRun = place});
    if (shown("SH_Hardles_") > 0) withHurdle.push_back(place);
    EXPECT_THAT(game.view().texts(), ElementsAre("Round - 7"));
  }
  EXPECT_THAT(withHurdle, ElementsAre(4, 6, 7, 9, 11, 12));
}

TEST_F(SliceHitRound, LeftAloneItNeverFailsWhileThePlateWrapsAndTheHurdleChangesItsMind) {
  constexpr int best = 21;
  launchRound(best, {.roundOfRun = 4});
  // At 3.5 degrees a step a turn takes 360 / 3.5, rounded up to 103 steps. Step 102 stands at 357;
  // step 103 would reach 360.5 and goes to exactly 0, without the excess.
  const int lastStepBeforeWrap = stepsPerTurn(best) - 1;
  steps(lastStepBeforeWrap);
  EXPECT_NEAR(plateRotation(), lastStepBeforeWrap * plateSpeed(best), 1e-9)
      << "the plate's speed is " << plateSpeed(best);
  game.step();
  EXPECT_EQ(plateRotation(), 0);

  const auto hurdle = [&] { return game.view().pictures("SH_Hardles_").at(0).rotation; };
  std::set<long> tenthsAFrame;
  for (int frame = 0; frame < 60 * 90; ++frame) {
    const double before = hurdle();
    game.step();
    // Rounded tenths of a degree are free of floating-point noise, so the set collects one entry
    // for each speed. The remainder removes the jump where the angle wraps.
    tenthsAFrame.insert(std::lround(10 * std::remainder(hurdle() - before, 360)));
  }
  EXPECT_THAT(tenthsAFrame, ElementsAre(-6, 12));
  EXPECT_THAT(game.takeSounds(), IsEmpty());
}

TEST_F(SliceHitRound, ASliceFliesToTheCentreIsCountedAndThenTurnsWithThePlate) {
  launchRound(1, {});
  steps(59);
  // Goes down after step 59 and comes up after step 60, when input is on; the start of the touch
  // decides.
  game.tap(openTable);
  EXPECT_EQ(slicesThrown(), 0) << "the touch began while input was off";

  tapAtOnce(openTable);
  // The slice is counted twelve steps into its flight, well before it lands: one of four icons
  // turns black.
  steps(12);
  EXPECT_EQ(game.view().pictures("SH_Slice").front().image, "SH_SliceBlack.png");
  EXPECT_EQ(shown("SH_SliceWhite"), 3);
  steps(11);
  tapAtOnce(openTable);
  EXPECT_EQ(slicesThrown(), 1) << "still reloading";
  steps(6);
  // One step before the end of a flight of 30: 280 + 473 * 29 / 30 is about 737.2, before tall()
  // is applied.
  EXPECT_NEAR(game.view().pictures("SH_Pizza_")[0].box.top(),
              tall({383, engine::lerp(280, 753, 29.0 / 30)}).y, 0.01);
  EXPECT_THAT(game.takeSoundNames(), ElementsAre(tapSound));

  game.step();
  EXPECT_THAT(game.takeSoundNames(), ElementsAre("Pizza_Click.mp3"));
  ASSERT_EQ(slicesThrown(), 1);
  const auto hangsAt = [&] {
    return std::remainder(game.view().pictures("SH_Pizza_")[0].rotation, 360);
  };
  // When the click sounds, the slice has already turned with the plate for four steps, 7.2
  // degrees.
  EXPECT_NEAR(hangsAt(), 4 * plateSpeed(1), 1e-6);
  steps(20);
  EXPECT_NEAR(hangsAt(), 24 * plateSpeed(1), 1e-6);
}

TEST_F(SliceHitRound, AWinLeadsToTheNextRoundAndTheBestSurvivesARestart) {
  startRound(5, {.round = 4, .score = 12, .roundOfRun = 2, .winsSinceOffer = 1});
  ASSERT_TRUE(player.winRound());
  // Best round 5 asks for five slices, which take the score from 12 to 17.
  EXPECT_EQ(counters(), (Counters{5, 17, 3, 2}));
  EXPECT_EQ(storedBest(), 5) << "round 4 is below the best";
  ASSERT_TRUE(player.winRound());
  ASSERT_TRUE(player.winRound());
  EXPECT_EQ(storedBest(), 6);
  ASSERT_TRUE(player.loseRound());

  game.startAt([] { return app::routes().sliceHitRound(); });
  game.step();
  // The restart resets the counters of the run but not the stored best. That is now 7, the round
  // just lost, so the plate turns at the 2.2 degrees of rounds 7 to 10.
  EXPECT_EQ(storedBest(), 7);
  EXPECT_EQ(counters(), Counters{});
  EXPECT_DOUBLE_EQ(plateRotation(), plateSpeed(storedBest()));
}

TEST_F(SliceHitRound, OnceTheLastSliceIsCountedTapsThrowNothing) {
  startRound();
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(player.throwSlice());
  steps(12);
  EXPECT_EQ(app::globals.SliceHitScore, 4);
  // Each tap takes a step, so 12 + 59 = 71 steps pass in this round, and the next one brings round
  // 2.
  for (int i = 0; i < 59; ++i) game.tap(openTable);
  EXPECT_EQ(slicesThrown(), 4);
  game.step();
  EXPECT_TRUE(game.view().shows("Round - 2"));
}

TEST_F(SliceHitRound, HittingAStuckSliceStopsThePlateAndEndsTheRun) {
  startRound(1, {.round = 2, .score = 4, .roundOfRun = 2});
  tapAtOnce(openTable);
  steps(stepsPerTurn(1));  // One turn of the plate, and the first slice hangs in the way.
  tapAtOnce(openTable);
  ASSERT_TRUE(game.waitUntil([&] { return heard(crashSound); }, 0.6));
  const double stoppedAt = plateRotation();
  // The level over screen comes on the 90th step after the crash; up to the 89th the plate must
  // not move.
  steps(89);
  EXPECT_EQ(plateRotation(), stoppedAt);
  EXPECT_EQ(slicesThrown(), 1);
  EXPECT_FALSE(heard(crashSound));
  game.step();
  EXPECT_EQ(game.screen(), levelOverScreen);
  // The score is still 4, since a lost round adds nothing to it.
  EXPECT_EQ(counters(), (Counters{2, 4, 2, 0}));
}

TEST_F(SliceHitRound, ALastSliceThatTheHurdleCatchesAfterItsCountStillLoses) {
  // The two shapes of a contact come in either order, and only one order hides the hurdle.
  std::set<bool> hurdleHidden;
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    game.setSeed(seed);
    startRound(1, {.roundOfRun = 4});
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(player.throwSlice());
    game.wait(1.0);
    game.takeSounds();
    throwAtHurdle(26);
    ASSERT_TRUE(game.waitUntil([&] { return heard(crashSound); }, 0.6));
    game.wait(1.4);
    // A score of 4 means that the last slice was counted although the hurdle caught it. Only such
    // seeds say anything about this case, and among them the hurdle must be seen both hidden and
    // shown.
    if (app::globals.SliceHitScore == 4) hurdleHidden.insert(shown("SH_Hardles_") == 0);
    game.wait(0.1);
    EXPECT_EQ(game.screen(), levelOverScreen);
    EXPECT_EQ(app::globals.SliceHitSelectedLevel, 4);
  }
  EXPECT_THAT(hurdleHidden, ElementsAre(false, true));
}

TEST_F(SliceHitRound, TheTallyCountsNoSliceBeyondTheLastAndKeepsALostRoundsLastIconWhite) {
  startRound();
  for (const bool lost : {false, true}) {
    // With two slices to count, true comes back once, on the second, and only if the round is not
    // lost. A lost round still reaches two stuck slices, but one icon stays white.
    slice_hit::SliceTally tally(2);
    EXPECT_FALSE(tally.count(lost));
    EXPECT_EQ(tally.count(lost), !lost);
    EXPECT_FALSE(tally.count(lost));
    EXPECT_EQ(tally.stuckCount(), 2);
    EXPECT_EQ(harness::View::of(tally).pictures("SH_SliceWhite").size(), lost ? 1 : 0);
  }
}

TEST_F(SliceHitRound, TheBackButtonResetsTheRoundNumberButTheBackKeyDoesNot) {
  const Counters run{6, 22, 6, 2};
  startRound(9, run);
  // The touch begins on the table and ends on the button. The release decides: the button acts and
  // no slice flies.
  game.down(openTable);
  game.up(game.view().get("XQ_PA_Back.png").center());
  EXPECT_EQ(slicesThrown(), 0);
  ASSERT_TRUE(game.waitFor(hubScreen));
  EXPECT_EQ(counters(), (Counters{0, 22, 6, 2}));

  startRound(9, run);
  game.back();
  ASSERT_TRUE(game.waitFor(hubScreen));
  EXPECT_EQ(counters(), run);
}

TEST_F(SliceHitRound, LeavingJustAfterAWinKeepsTheBestRound) {
  for (const bool byKey : {false, true}) {
    // Input returns 24 frames after the last throw, and the next round is due after 72.
    for (const int frames : {24, 47, 50, 71}) {
      SCOPED_TRACE(testing::Message() << frames << " frames, by key " << byKey);
      startRound(1, {.round = 2});
      for (int i = 0; i < 4; ++i) ASSERT_TRUE(player.throwSlice());
      steps(frames);
      // Frame 24 is the earliest that input allows, and 71 is one step before the next round. The
      // button sets the round to 0 and the key leaves it at 2, yet both must keep the win.
      byKey ? game.back() : tapAtOnce(game.view().get("XQ_PA_Back.png").center());
      game.wait(2.0);
      EXPECT_EQ(game.screen(), hubScreen);
      EXPECT_EQ(storedBest(), 2);
      EXPECT_EQ(counters().round, byKey ? 2 : 0);
    }
  }
}

TEST_F(SliceHitRound, BackJustBeforeTheLevelOverScreenStillLeadsToTheHub) {
  startRound();
  tapAtOnce(openTable);
  steps(stepsPerTurn(1));
  tapAtOnce(openTable);
  ASSERT_TRUE(game.waitUntil([&] { return heard(crashSound); }, 0.6));
  // Leaves twelve steps until the level over screen is due, so the two changes of screen nearly
  // meet.
  game.wait(1.3);
  game.tapOn("XQ_PA_Back.png");
  game.wait(2.0);
  EXPECT_EQ(game.screen(), hubScreen);
}

TEST_F(SliceHitRound, TheLoadingScreenLeadsToARoundThatTakesTapsWhenTheFadeEnds) {
  game.startAt([] {
    app::globals.WhichSubLevelOpen = app::sliceHitRound;
    return app::routes().loading();
  });
  // Two seconds of loading and half a second of fade.
  game.wait(2.5);
  ASSERT_EQ(game.screen(), roundScreen);
  tapAtOnce(openTable);
  EXPECT_EQ(slicesThrown(), 1);
}

class SliceHitPlay : public SliceHitTest, public testing::WithParamInterface<int> {};

TEST_P(SliceHitPlay, APlayerWhoseTapsAreOffByTwoFramesWinsWithAndWithoutTheHurdle) {
  for (std::uint32_t seed = 1; seed <= 4; ++seed) {
    // Place 1 in the run has no hurdle, place 4 has one.
    for (const int place : {1, 4}) {
      game.setSeed(seed);
      startRound(GetParam(), {.roundOfRun = place});
      EXPECT_TRUE(slice_hit::SliceHitPlayer(game, seed).winRound())
          << "seed " << seed << ", round " << place << " of the run, the plate's speed "
          << plateSpeed(GetParam());
    }
  }
}

// The lowest best round of each row in the speed table, so each speed is played.
INSTANTIATE_TEST_SUITE_P(BestRound, SliceHitPlay, testing::Values(1, 4, 7, 11, 16, 21, 51),
                         testing::PrintToStringParamName());

}  // namespace
