// The screens around the play area: the level grid, the result and the cutter chooser.
#include "cutter_throw_test.h"
#include "players/cutter_throw_player.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Steps shared by tests that walk from screen to screen. A failed ASSERT inside a helper ends that
// helper and not the test, so the first failure reported is the one to read.
class CutterThrowScreens : public CutterThrowTest {
protected:
  void openGrid() {
    startAtHub();
    game.tapOn("MLS_Scroll_Obj_2.png");
    ASSERT_TRUE(game.waitFor(grid));
  }

  void press(const char* button, const char* nextScreen) {
    game.tapOn(button);
    ASSERT_TRUE(game.waitFor(nextScreen));
  }

  void win() { ASSERT_TRUE(cutter_throw::Player(game).playAttempt()); }

  void missFrom(double x) {
    throwFrom(x);
    ASSERT_TRUE(game.waitFor(result));
  }
};

TEST_F(CutterThrowScreens, ProgressAndTheChosenCutterSurviveARestart) {
  openGrid();
  EXPECT_THAT(game.view().texts(), ElementsAre("1"));
  // A locked level must ignore the tap; the second's wait gives a wrong change of screen time to
  // show.
  game.tap(game.view().pictures("Pizza_Hit_LockBtn.png").front().center());
  game.wait(1);
  ASSERT_EQ(game.screen(), grid);

  press("1", playArea);
  win();
  press("PH_LF_Shop.png", chooser);
  press("Pizza_Hit_Unlock_7.png", result);

  openGrid();
  EXPECT_THAT(game.view().texts(), ElementsAre("1", "2"));
  press("2", playArea);
  EXPECT_EQ(pizzas().size(), 3U);
  throwNow();
  game.step();
  // One picture is the launcher's and the other the cutter just thrown, so both must wear the
  // choice made before the restart.
  EXPECT_EQ(game.view().pictures("Pizza_Hit_Cutter_7.png").size(), 2U);
}

TEST_F(CutterThrowScreens, ReplayingALevelKeepsLaterOnesOpen) {
  game.store().writeInt("PHLevelOpen", 30);
  openGrid();
  press("1", playArea);
  win();
  // The global follows the level just won, 1 + 1 = 2, while the save keeps the highest level
  // reached.
  EXPECT_EQ(app::globals.PHLevelOpen, 2);
  EXPECT_EQ(app::keys::PHLevelOpen.read(), 30);
}

TEST_F(CutterThrowScreens, TheScoreRunsOnOverWinsAndStartsAgainAfterALoss) {
  startLevel(1);
  win();
  // Ten points a pizza: two in level 1 make 20. The count of 2 is carried into the next level,
  // where one more makes 30.
  EXPECT_TRUE(game.view().shows("Score 20"));

  press("LF_Next.png", playArea);
  EXPECT_TRUE(game.view().shows("2"));
  breakPizzaAt(400);
  missFrom(400);
  EXPECT_TRUE(game.view().shows("Score 30"));

  press("PH_LF_Restart.png", playArea);
  EXPECT_TRUE(game.view().shows("0"));
  EXPECT_EQ(pizzas().size(), 3U);
}

TEST_F(CutterThrowScreens, TheChooserLeavesOnceAndTheResultsBackKeyWorksAfterIt) {
  startLevel(1);
  missFrom(400);
  game.wait(2);
  press("PH_LF_Shop.png", chooser);
  game.tapOn("BackButton.png");
  // The second tap comes while the chooser is already leaving, and must not start another change
  // of screen.
  game.tapOn("BackButton.png");
  game.wait(1);
  ASSERT_EQ(game.screen(), result);
  EXPECT_EQ(app::keys::SelectedCutter.read(), 1);

  game.back();
  EXPECT_TRUE(game.waitFor(grid));
}

TEST_F(CutterThrowScreens, TheGridLeadsSilentlyBackToTheHub) {
  openGrid();
  game.takeSounds();
  press("XQ_PA_Back.png", "Main_LevelScreen");
  EXPECT_THAT(game.takeSoundNames(), IsEmpty());

  openGrid();
  game.back();
  EXPECT_TRUE(game.waitFor("Main_LevelScreen"));
}

}  // namespace
