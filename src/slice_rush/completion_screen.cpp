/*
 * Offers the next level or a replay after a win, both by way of the number in
 * globals.SRSelectedLevel.
 */
#include "slice_rush/completion_screen.h"

#include "app/globals.h"
#include "app/save_keys.h"
#include "slice_rush/board_screen.h"
#include "slice_rush/level_list_screen.h"

namespace slice_rush {

using namespace app;
using namespace engine;

void unlockLevel(int level) {
  // The saved level only rises: with 7 stored, replaying level 4 and unlocking 5 changes nothing.
  if (keys::SRSelectedLevel.read() < level) keys::SRSelectedLevel.write(level);
}

SliceRush_LevelCompletion::SliceRush_LevelCompletion() {
  unlockLevel(globals.SRSelectedLevel);
  addTitle("SR_Level_CompleteTAg.png", plain * 0.9, upright * 0.8);
  next_ = addPoppingPicture("SR_Next.png", upperButton);
  replay_ = addPoppingPicture("SR_Replay.png", lowerButton);
}

void SliceRush_LevelCompletion::onTouchesEnded(Vec2 touchPoint) {
  if (next_->contains(touchPoint)) {
    press(*next_, quickPress, [this] { playSelectedLevel(); });
  } else if (replay_->contains(touchPoint)) {
    press(*replay_, quickPress, [this] {
      // The win has already moved the selection on, from 4 to 5 for example, so a replay steps
      // back.
      --globals.SRSelectedLevel;
      playSelectedLevel();
    });
  }
}

void SliceRush_LevelCompletion::playSelectedLevel() {
  // After the last level the selection is levelCount + 1, which leads to the list; a replay has
  // stepped back and gets its board.
  const bool allDone = globals.SRSelectedLevel > levelCount;
  replaceScene(allDone ? SliceRush_LevelScreen::createScene : Slice_Rush::createScene);
}

}  // namespace slice_rush
