/*
 * Puts its buttons on one sliding panel and tests a finished touch against them in turn, so a
 * touch acts on one at most. The switches write straight to the globals, from which their pictures
 * are then chosen again.
 */
#include "shell/settings_screen.h"

#include "app/build_settings.h"
#include "app/globals.h"
#include "app/sound.h"
#include "shell/hub_screen.h"

namespace shell {

using namespace app;
using namespace engine;

namespace {

constexpr Press stayingPress{.scale = upright, .inputOff = false};
/// A switch plays its tap itself, once it has switched, so that it is heard at the new volume.
constexpr Press switchPress{.scale = upright, .sound = false, .inputOff = false};

// The sound switch keeps its state in isMusic and the music switch in isVocal, whatever the names
// suggest.
const char* soundPicture() {
  return globals.isMusic != 0 ? "SS_Sound_On.png" : "SS_Sound_Off.png";
}

const char* musicPicture() {
  return globals.isVocal != 0 ? "SS_Music_On.png" : "SS_Music_Off.png";
}

}  // namespace

SettingScreen_View::SettingScreen_View() : Screen(Gate::withBackKey), panel_(add<SlidingPanel>()) {
  panel_->addPicture("SS_BG.png", windowCenter);
  moreGames_ = panel_->addPicture("SS_MoreGame.png", {385, 324}, upright);
  profile_ = panel_->addPicture("SS_Profile.png", {385, 540}, upright);
  soundSwitch_ = panel_->addPicture(soundPicture(), {537, 706}, upright);
  musicSwitch_ = panel_->addPicture(musicPicture(), {230, 709}, upright);
  back_ = panel_->addPicture("BackButton.png", {40, 977}, upright);
  // Both states of each switch, since toggle swaps between them.
  preload({"SS_Sound_On.png", "SS_Sound_Off.png", "SS_Music_On.png", "SS_Music_Off.png"});
}

void SettingScreen_View::onTouchesEnded(Vec2 touchPoint) {
  if (profile_->contains(touchPoint)) {
    press(*profile_, {upright}, [this] { replaceScene(routes().duelProfile, noTransition); });
  } else if (soundSwitch_->contains(touchPoint)) {
    toggle(globals.isMusic, *soundSwitch_);
  } else if (musicSwitch_->contains(touchPoint)) {
    toggle(globals.isVocal, *musicSwitch_);
  } else if (moreGames_->contains(touchPoint)) {
    if (press(*moreGames_, stayingPress)) openDeveloperPage();
  } else if (back_->contains(touchPoint)) {
    // The hub opens from the panel's callback, so that the slide is seen before the scene changes.
    press(*back_, {plain, 0.1}, [this] { panel_->slideOut(0.5, [this] { openHub(); }); });
  }
}

void SettingScreen_View::toggle(int& setting, Sprite& button) {
  // A refused press leaves the setting as it was. Otherwise 0 becomes 1 and any other value
  // becomes 0. The reference points into globals, so the picture functions below already see the
  // change.
  if (!press(button, switchPress)) return;
  setting = setting != 0 ? 0 : 1;
  soundSwitch_->setPicture(soundPicture());
  musicSwitch_->setPicture(musicPicture());
  applySoundSwitch();
  applyMusicSwitch();
  // Last, so that the tap is heard at the new volume.
  playTapSound();
}

void SettingScreen_View::openHub() {
  replaceScene(Main_LevelScreen::createScene);
}

}  // namespace shell
