/*
 * Fills a grid of level boxes from the saved progress, and starts the chosen one by handing its
 * number over in globals rather than as an argument. The back button and the back key share one
 * way out.
 */
#include "cutter_throw/level_screen.h"

#include "app/globals.h"
#include "app/save_keys.h"
#include "cutter_throw/level_layouts.h"
#include "cutter_throw/play_area.h"

namespace cutter_throw {

using namespace app;
using namespace engine;

Pizza_Hit_LevelScreen::Pizza_Hit_LevelScreen() : LevelGridScreen(Gate::withBackKey) {
  addBackground("Pizza_Hit_Level_BG.png");
  backButton_ = addPicture("XQ_PA_Back.png", {38, 988}, upright);
  addLevelGrid({.levelCount = levelCount,
                .highestOpen = keys::PHLevelOpen.read(),
                .openPicture = "Pizza_Hit_BlankBox.png",
                .lockedPicture = "Pizza_Hit_LockBtn.png"});
}

void Pizza_Hit_LevelScreen::openLevel(int level) {
  // The play area's constructor takes its level from PHLevelOpen, so this is set before the scene
  // is replaced.
  globals.PHLevelOpen = level;
  globals.WhichSubLevelOpen = cutterThrowLevel;
  replaceScene(Pizza_Hit_PlayArea::createScene);
}

void Pizza_Hit_LevelScreen::onTouchesEnded(Vec2 touchPoint) {
  if (!backButton_->contains(touchPoint)) return;
  press(*backButton_, {.scale = upright, .time = 0.1, .sound = false}, [this] { goToHub(); });
}

void Pizza_Hit_LevelScreen::onKeyReleased() {
  goToHub();
  disableBackKey();
}

void Pizza_Hit_LevelScreen::goToHub() {
  replaceScene(routes().hub, noTransition);
}

}  // namespace cutter_throw
