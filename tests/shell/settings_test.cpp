/*
 * Opens the settings screen from the hub before each test, then taps its switches and compares the
 * volumes, the sounds and the pictures shown. A switch's picture tells its present state, so a tap
 * on the On picture turns it off.
 */
#include "support/game_test.h"

namespace {

using harness::Sound;
using testing::ElementsAre;

class Settings : public GameTest {
protected:
  Settings() {
    startAtHub();
    open();
  }

  void open() {
    game.tapOn("NLS_Setting.png");
    ASSERT_TRUE(game.waitFor("SettingScreen_View"));
    // Drops the sound of the tap that led here, so that a test hears only its own.
    game.takeSounds();
  }
};

TEST_F(Settings, TheSwitchesSetTheVolumesAndTheTapIsHeardAtTheNewOne) {
  game.tapOn("SS_Sound_On.png");
  game.tapOn("SS_Music_On.png");
  EXPECT_EQ(game.audio().music.volume, 0);
  game.tapOn("SS_Sound_Off.png");
  game.tapOn("SS_Music_Off.png");
  EXPECT_EQ(game.audio().music.volume, 0.15);

  // A sound that is switched off still plays, at a tiny volume instead of 0.
  const Sound silent{"tap button.mp3", 2e-7F};
  const Sound heard{"tap button.mp3", 1};
  EXPECT_THAT(game.takeSounds(), ElementsAre(silent, silent, heard, heard));
}

TEST_F(Settings, TheSwitchesLastUntilTheGameIsRestarted) {
  game.tapOn("SS_Music_On.png");
  game.back();
  game.tapOn("BackButton.png");
  // One step short of 0.7 seconds and one step past it enclose the change of screen.
  game.wait(0.7 - engine::stepTime);
  EXPECT_EQ(game.screen(), "SettingScreen_View");
  game.wait(2 * engine::stepTime);
  EXPECT_EQ(game.screen(), "Main_LevelScreen");
  game.wait(0.5);
  open();
  EXPECT_TRUE(game.view().shows("SS_Music_Off.png"));
  EXPECT_TRUE(game.view().shows("SS_Sound_On.png"));

  startAtHub();
  open();
  EXPECT_TRUE(game.view().shows("SS_Music_On.png"));
  EXPECT_EQ(game.audio().music.volume, 0.15);
}

TEST_F(Settings, LeadToTheProfile) {
  game.tapOn("SS_Profile.png");
  EXPECT_TRUE(game.waitFor("ChangeProfileScreen"));
}

}  // namespace
