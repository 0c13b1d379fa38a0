// What the player's finger does in the duel.
#include <algorithm>

#include "duel/play_area.h"

namespace duel {

using namespace app;
using namespace engine;

void MP_PlayArea::onTouchesBegan(Vec2 touchPoint) {
  if (back_->contains(touchPoint)) {
    press(*back_, {}, [this] { leaveToMenu(); });
    return;
  }

  const bool touchesGerm =
      germ_->canBeGrabbedAt(touchPoint) &&
      std::ranges::any_of(pans_, [this](const Pan& pan) { return pan.isTouchedBy(*germ_); });
  if (touchesGerm) germ_->touch();

  for (Pan& pan : pans_) {
    if (pan.grabAt(touchPoint)) grabbedPan_ = &pan;
  }
  if (touchesGerm && !grabbedPan_) germ_->pickUp();
}

void MP_PlayArea::onTouchesMoved(Vec2 touchPoint) {
  if (grabbedPan_) grabbedPan_->dragTo(touchPoint);
  if (germ_->isHeld()) germ_->setPosition(touchPoint);
}

void MP_PlayArea::onTouchesEnded(Vec2 /*touchPoint*/) {
  if (grabbedPan_) dropSlices();
  if (germ_->isHeld()) dropGerm();
  letGo();
}

void MP_PlayArea::dropSlices() {
  int placed = 0;
  for (Plate& plate : playerPlates_) placed += grabbedPan_->dropOn(plate);
  if (placed == 0) return;

  for (int n = 0; n < placed; ++n) audio().playEffect("Pizza_Click.mp3");
  playerRefillPans_.insert(grabbedPan_);
  after(afterPlayerDrop, &MP_PlayArea::completeFullPlates);
  after(afterPlayerDrop, &MP_PlayArea::refillPlayerPans);
}

void MP_PlayArea::dropGerm() {
  const auto hit = std::ranges::find_if(
      computerPlates_, [this](const Plate& plate) { return plate.isTouchedBy(*germ_); });
  if (hit == computerPlates_.end()) return;

  spoil(*hit);
  playerRefillPans_.insert(germSpawnPan_);
  after(0, &MP_PlayArea::refillPlayerPans);
}

void MP_PlayArea::letGo() {
  if (germ_->isHeld()) germ_->flyHome();
  if (grabbedPan_) grabbedPan_->sendHome();
  grabbedPan_ = nullptr;
  // Every pan: the touch may also have caught a slice that the computer was flying past.
  for (Pan& pan : pans_) pan.release();
}

void MP_PlayArea::onKeyReleased() {
  leaveToMenu();
  disableBackKey();
}

void MP_PlayArea::leaveToMenu() {
  // The result screen counts a win, and leaving in the closing second skips it.
  if (winner_ == playerWon && !isLeaving()) countWin();
  replaceScene(routes().mainGameMenu);
}

}  // namespace duel
