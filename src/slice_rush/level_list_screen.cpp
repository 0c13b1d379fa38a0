/*
 * Turns a tap on an open level into a start of that level: the choice is left in the globals and
 * the loading scene takes over. The back button and the back key both return to the hub.
 */
#include "slice_rush/level_list_screen.h"

#include "app/globals.h"
#include "app/save_keys.h"
#include "slice_rush/levels.h"

namespace slice_rush {

using namespace app;
using namespace engine;

SliceRush_LevelScreen::SliceRush_LevelScreen() : LevelGridScreen(Gate::dispatcherOnly) {
  addBackground("SR_LS_BG.png");
  back_ = addPicture("SR_LS_BackButton.png", {38, 988}, upright);
  // Read from the save and not from the global of the same name, which openLevel overwrites with
  // whichever level was picked.
  const int unlockedLevel = keys::SRSelectedLevel.read();
  addLevelGrid({.levelCount = levelCount,
                .highestOpen = unlockedLevel,
                .openPicture = "SR_LS_Button.png",
                .lockedPicture = "SR_LS_Lock.png"});
}

void SliceRush_LevelScreen::openLevel(int level) {
  globals.SRSelectedLevel = level;
  globals.WhichSubLevelOpen = sliceRushBoard;
  replaceScene(routes().loading);
}

void SliceRush_LevelScreen::onTouchesBegan(Vec2 touchPoint) {
  if (!back_->contains(touchPoint)) return;
  press(*back_, {.scale = upright, .time = 0.1, .sound = false, .inputOff = false},
        [this] { replaceScene(routes().hub); });
}

void SliceRush_LevelScreen::onKeyReleased() {
  replaceScene(routes().hub);
  disableBackKey();
}

}  // namespace slice_rush
