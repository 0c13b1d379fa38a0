/*
 * Shows the menu and leads from each button to its scene. Buttons act when the finger is lifted,
 * and the change of scene is handed to press() as a callback. Play and Duel also pulse for as long
 * as the menu is up.
 */
#include "main_game/menu_screen.h"

#include "app/globals.h"
#include "app/save_keys.h"
#include "main_game/bonus_selection.h"
#include "main_game/objective_screen.h"

namespace main_game {

using namespace app;
using namespace engine;

FitSlice_LevelScreen::FitSlice_LevelScreen() : Screen(Gate::withBackKey) {
  addBackground("XQ_PA_BG.png");
  addPicture("main_game_spread.png", {384, 168}, upright);
  addPicture("SF_SlicesFit_Text.png", {390, 850}, upright);
  back_ = addPicture("XQ_PA_Back.png", {40, 980}, upright);
  bonus_ = addPicture("XQ_MS_Bonus.png", {715, 972}, upright);
  play_ = addPulsingButton("MS_PlayBtn.png", {390, 600}, 2.0);
  duel_ = addPulsingButton("MS_Play_Multiplayer.png", {390, 420}, 4.0);
}

Sprite* FitSlice_LevelScreen::addPulsingButton(const std::string& pictureName, Vec2 position,
                                               Seconds rest) {
  // Starts at scale zero, so the first round makes the button pop up after 0.3 seconds, and later
  // rounds are a short pulse. A round lasts 0.9 seconds plus the rest: 2.9 for Play, 4.9 for Duel.
  Sprite* button = addPicture(pictureName, position, {0, 0});
  button->run(
      repeatForever(sequence(delay(0.3), scaleTo(0.2, upright * Vec2{1.1, 1}),
                             scaleTo(0.2, upright * 0.9), scaleTo(0.2, upright), delay(rest))));
  return button;
}

void FitSlice_LevelScreen::onTouchesEnded(Vec2 touchPoint) {
  if (back_->contains(touchPoint)) {
    press(*back_, {.scale = upright, .sound = false, .inputOff = false}, [this] { openHub(); });
  } else if (play_->contains(touchPoint)) {
    press(*play_, {upright}, [this] { playHighestOpenLevel(); });
  } else if (duel_->contains(touchPoint)) {
    // The saved flag decides the scene: matchmaking if it is set, the tutorial if not. The
    // callback holds its own copy, as this local may be gone when it runs.
    const SceneFactory duel =
        keys::FirstEnter.read() ? routes().duelMatchmaking : routes().duelTutorial;
    press(*duel_, {.scale = upright, .inputOff = false},
          [this, duel] { replaceScene(duel, noTransition); });
  } else if (bonus_->contains(touchPoint)) {
    press(*bonus_, {upright}, [this] { replaceScene(Bonus_Selection::createScene, fade(0.2)); });
  }
}

void FitSlice_LevelScreen::onKeyReleased() {
  openHub();
  // Keeps a second press of the key from asking for the hub again.
  disableBackKey();
}

void FitSlice_LevelScreen::playHighestOpenLevel() {
  // Set before the objective screen is asked for, so that it is about the highest open level and
  // not one picked earlier on the map.
  globals.isSelectedLevel = globals.TotalLevelOpen;
  replaceScene(Objective_Screen::createScene);
}

void FitSlice_LevelScreen::openHub() {
  replaceScene(routes().hub);
}

}  // namespace main_game
