/*
 * Runs one round with a single target. Each finished pizza reaches countPizza(), and the one that
 * meets the target starts the win: input and clock stop, and half a second later showWin() raises
 * the panel if the ending can still be claimed. From then on the panel's close button leads to the
 * title scene.
 */
#include "main_game/bonus_play_area.h"

#include "app/globals.h"
#include "main_game/bonus_selection.h"
#include "main_game/countdown.h"
#include "main_game/rules.h"
#include "main_game/target_icon.h"

namespace main_game {

using namespace app;
using namespace engine;

Bonus_PlayArea::Bonus_PlayArea()
    : PlayArea({.duration = bonusDuration(globals.isWhichBonusSelect),
                .slices = {"XQ_BS_ObjectPart_{}_{}.png", globals.isWhichBonusSelect,
                           globals.isWhichBonusSelect},
                .rotatePrice = bonusRotateToolPrice}) {
  globals.isWhichPlayArea = bonusPlayArea;
  // Slot 1 matches the number 1 that the target icon below is given.
  globals.isHowManyQuantityMake[1] = bonusPlatesToFill;
  target_ = add<TargetIcon>(fmt::format("XQ_BS_ObjectBig_{}.png", globals.isWhichBonusSelect),
                            Vec2{395, 974} + topBarLift, 1, 40);

  wellDone_ = add<Node>();
  wellDone_->addPicture("common_bg.png", windowCenter)->setOpacity(180);
  wellDone_->addPicture("XQ_PA_WellDone.png", windowCenter);
  closeButton_ = wellDone_->addPicture("DBClose.png", {605, 695});
  wellDone_->hide();
}

void Bonus_PlayArea::onTouchesBegan(Vec2 touchPoint) {
  if (wellDone_->isVisible() && closeButton_->contains(touchPoint)) {
    press(*closeButton_, {.time = 0.1, .inputOff = false},
          [this] { replaceScene(routes().title, noTransition); });
    return;
  }
  if (!boardCovered_) PlayArea::onTouchesBegan(touchPoint);
}

void Bonus_PlayArea::onTouchesEnded(Vec2 touchPoint) {
  if (!wellDone_->isVisible()) PlayArea::onTouchesEnded(touchPoint);
}

void Bonus_PlayArea::countPizza(int /*kind*/) {
  // Without this, a pizza finished after the target is met would call win() again and schedule a
  // second showWin().
  if (target_->isMet()) return;
  target_->countOne();
  if (target_->isMet()) win();
}

void Bonus_PlayArea::win() {
  disableInput();
  countdown().stop();
  after(0.5, &Bonus_PlayArea::showWin);
}

void Bonus_PlayArea::showWin() {
  // Half a second has passed since win(), so the panel comes up only if claimEnding() grants this
  // ending.
  if (claimEnding()) showWellDone();
}

void Bonus_PlayArea::showWellDone() {
  // Raised only now, so that it also covers a tool whose hint has raised it.
  wellDone_->setZOrder(10);
  wellDone_->show();
  // The flag follows 0.2 seconds after the panel appears; once it is set, new touches no longer
  // reach the board.
  wellDone_->run(sequence(delay(0.2), call([this] { boardCovered_ = true; })));
}

void Bonus_PlayArea::goBack() {
  replaceScene(Bonus_Selection::createScene, radialWipe(0.5));
}

}  // namespace main_game
