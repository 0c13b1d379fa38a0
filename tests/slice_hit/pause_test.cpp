/*
 * Opens the pause popup over a running round and checks what goes on beneath it, how it is left,
 * and the slice chooser that it leads to. The popup lies on top of the round, which keeps moving,
 * whereas the chooser is a screen of its own during which the round stands still. The tests
 * therefore count steps, compare the plate's angle and look at the slices after coming back.
 */
#include "slice_hit/slice_hit_test.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;
using testing::IsEmpty;

constexpr auto popupFrame = "SH_XQ_Popup.png";
constexpr auto chooserScreen = "SliceHit_SelectSlice_View";

class SliceHitPause : public SliceHitTest {
protected:
  void pause() {
    game.tapOn("SH_Pause.png");
    game.wait(1.2);
    game.takeSounds();
  }

  void openChooser() {
    game.tapOn("SH_XQ_CrustwedgeIcon.png");
    game.wait(0.2);
    ASSERT_EQ(game.screen(), chooserScreen);
  }

  void expectDesign(const std::string& ending) {
    EXPECT_THAT(game.view().pictures("SH_Pizza_"),
                Each(Field(&harness::Seen::image, EndsWith(ending))));
  }
};

TEST_F(SliceHitPause, PlayAndCloseRemoveThePopupAndOnlyPlayIsHeard) {
  startRound();
  const std::size_t nodes = game.nodeCount();
  for (const std::string button : {"SH_XQ_PlayBtn.png", "SH_XQ_Closee.png"}) {
    pause();
    game.tapOn(button);
    EXPECT_EQ(game.takeSounds().size(), button == "SH_XQ_PlayBtn.png" ? 1 : 0);
    // With the tap's own step this makes 72 steps, or 1.2 seconds, and the popup is still there.
    // Two steps more and its nodes are gone.
    steps(71);
    EXPECT_TRUE(game.view().shows("SH_XQ_BG.png"));
    steps(2);
    EXPECT_EQ(game.nodeCount(), nodes);
  }
  game.tap(openTable);
  EXPECT_EQ(slicesThrown(), 1);
}

TEST_F(SliceHitPause, TheBackdropTakesTapsAllOverTheWindow) {
  startRound();
  const engine::Vec2 backButton = game.view().get("XQ_PA_Back.png").center();
  pause();
  // Edges, open table and a button beneath: a throw or a press would be heard.
  for (const engine::Vec2 point : {{1, 1}, {767, 1}, {384, 1023}, openTable, backButton}) {
    game.tap(point);
  }
  EXPECT_THAT(game.takeSounds(), IsEmpty());
}

TEST_F(SliceHitPause, TheRoundGoesOnBeneathItToItsEnd) {
  startRound();
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(player.throwSlice());
  // Input is back 24 steps after the last throw and the next round is due after 72. The popup is
  // looked at after 24 + 1 + 42 = 67 steps, just before its round is replaced.
  steps(24);
  game.tapOn("SH_Pause.png");
  game.wait(0.7);
  EXPECT_TRUE(game.view().shows(popupFrame));
  ASSERT_TRUE(game.waitFor(roundScreen));
  EXPECT_TRUE(game.view().shows("Round - 2"));
  EXPECT_FALSE(game.view().shows(popupFrame));
}

TEST_F(SliceHitPause, TheHomeButtonAndTheBackKeyLeaveWithTheRunIntact) {
  const Counters run{3, 8, 3, 2};
  for (const bool byKey : {false, true}) {
    startRound(3, run);
    pause();
    byKey ? game.back() : game.tapOn("SH_XQ_LevelScreenIcon.png");
    ASSERT_TRUE(game.waitFor(hubScreen));
    EXPECT_EQ(counters(), run);
  }
}

TEST_F(SliceHitPause, AChosenDesignShowsFromTheFirstThrowOnAndIsNotSaved) {
  startRound();
  pause();
  openChooser();
  game.tapOn("SH_SS_Pizza_UnLock_9.png");
  game.wait(1.0);
  ASSERT_EQ(game.screen(), chooserScreen) << "no input in its first second";
  game.tapOn("SH_SS_Pizza_UnLock_6.png");
  game.wait(0.2);
  // Nothing has been thrown yet, so the slices keep the first design until the next throw.
  expectDesign("_1.png");

  // The popup is still open on the return from the chooser, and needs 1.2 seconds to go before the
  // table takes a tap.
  game.tapOn("SH_XQ_PlayBtn.png");
  game.wait(1.3);
  game.tap(openTable);
  game.wait(1.0);
  expectDesign("_6.png");

  pause();
  openChooser();
  game.wait(1.0);
  game.tapOn("SH_SS_Pizza_UnLock_9.png");
  steps(7);
  EXPECT_EQ(slicesThrown(), 1);
  // With a slice already thrown, the new design shows at once, on the stuck slice as well as the
  // waiting one.
  expectDesign("_9.png");

  startRound();
  expectDesign("_1.png");
}

TEST_F(SliceHitPause, TheChooserLeavesOnceByItsBackButtonOrKeyAndTheRoundHasStoodStill) {
  startRound();
  pause();
  // The press that opens the chooser lasts 13 steps, the tap's own and 0.2 seconds: 13 times 1.8
  // is 23.4 degrees. The plate is near 239 here, so the sum stays clear of the wrap at 360.
  const double rotation = plateRotation();
  openChooser();
  game.wait(1.0);
  game.takeSounds();
  game.tapOn("BackButton.png");
  game.tapOn("BackButton.png");
  EXPECT_THAT(game.takeSoundNames(), ElementsAre(tapSound)) << "the second tap came mid-press";
  ASSERT_TRUE(game.waitFor(roundScreen));
  EXPECT_NEAR(plateRotation(), rotation + 13 * plateSpeed(1), 1e-6)
      << "only the button's press has passed";
  game.wait(1.0);
  EXPECT_TRUE(game.view().shows(popupFrame));

  openChooser();
  // The back key is refused until the chooser has been up for about two seconds, longer than the
  // designs need.
  game.wait(1.9);
  game.back();
  game.wait(0.1);
  EXPECT_EQ(game.screen(), chooserScreen);
  game.back();
  game.wait(1.0);
  EXPECT_EQ(game.screen(), roundScreen);
  EXPECT_EQ(app::globals.SelectedPizzaType, 1);
}

}  // namespace
