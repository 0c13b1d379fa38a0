/*
 * Runs the round that levels and bonus dishes share. A random slice waits in the pan, a tap on a
 * plate sends it there, and after the flight landSlice places it or sends it back, pays, and
 * readies the next one. The start of a touch serves the buttons, the tool and the pan, and its end
 * serves the plates. Input is off during a flight and comes back with the next slice or the next
 * tick.
 */
#include "main_game/play_area.h"

#include "app/globals.h"
#include "app/rising_score.h"
#include "main_game/bonus_play_area.h"
#include "main_game/countdown.h"
#include "main_game/level_play_area.h"
#include "main_game/pause_screen.h"
#include "main_game/purse.h"
#include "main_game/result_screens.h"
#include "main_game/rules.h"
#include "main_game/served_pizza.h"
#include "main_game/tool.h"
#include "main_game/tray.h"

namespace main_game {

using namespace app;
using namespace engine;

namespace {

constexpr Vec2 panCenter = windowCenter;
constexpr double panRadius = 108;
constexpr Seconds flightTime = 0.1;
/// Over the tray and the pan, beneath the next slice.
constexpr int servedPizzaZ = 3;

}  // namespace

ScenePtr replayScene() {
  return globals.isWhichPlayArea == bonusPlayArea ? Bonus_PlayArea::createScene()
                                                  : XQ_PlayArea::createScene();
}

PlayArea::PlayArea(const Setup& setup)
    : Screen(Gate::withBackKey, tallLayout), slices_(setup.slices) {
  addBackground("XQ_PA_BG.png");
  // The bar's frame carries the dark band that the rest of the top bar stands on.
  countdown_ = add<Countdown>(setup.duration, [this] { onTimeUp(); });
  pauseButton_ = addPicture("XQ_PA_Pause.png", Vec2{724, 988} + topBarLift);
  backButton_ = addPicture("XQ_PA_Back.png", Vec2{38, 988} + topBarLift);
  purse_ = add<Purse>();
  addBoard();
  addRotateTool(setup.rotatePrice);
  preload(Pause_Screen::pictures());
  // Last, since the draw asks the tray for room and changes the pan's slice, both made by
  // addBoard.
  readyNextSlice();
}

void PlayArea::addBoard() {
  // All that a plate or the pan can show is loaded ahead: two kinds make 12 pictures.
  for (int kind = slices_.firstKind; kind <= slices_.lastKind; ++kind) {
    for (int p = 1; p <= positionCount; ++p) preload({slices_.pictureOf({kind, p})});
  }
  addPicture("main_game_table_edge.png", {384, -47});
  Sprite* cloth = addPicture("main_game_cloth.png", panCenter);
  tray_ = add<Tray>(slices_, *cloth);
  pan_ = addPicture("XQ_PA_middle_pan.png", panCenter, plain, 1);
  rotateGrid_ = pan_->addPicture("XQ_PA_Middle_Grid.png", {146, 147});
  rotateGrid_->hide();
  panSlice_ = addPicture(slices_.pictureOf({slices_.firstKind, 1}), panCenter, plain, 4);
}

void PlayArea::addRotateTool(int price) {
  rotateTool_ = add<Tool>(Tool::Design{.picture = "XQ_PA_rotate_tool.png",
                                       .position = {48, 143},
                                       .price = price,
                                       .tagOverlap = 10,
                                       .hintSeen = keys::SliceChangeHintFirstTime});
  rotateTool_->addHint("XQ_PA_Rotate_Instructiontext.png",
                       {rotateTool_->size().x - 5, rotateTool_->center().y + 10}, {0, 0.3},
                       "XQ_PA_Sliceblack.png", 255);
}

// --- Touches

void PlayArea::onTouchesBegan(Vec2 touchPoint) {
  // The slice flies to where the touch began, and its coins rise there, wherever the finger lifts.
  touchBeganPoint_ = touchPoint;
  // Ahead of the buttons, or the touch that first buys the tool would hide the hint it has just
  // shown.
  hideRotateHint();
  if (pauseButton_->contains(touchPoint)) {
    pause();
  } else if (backButton_->contains(touchPoint)) {
    press(*backButton_, {}, [this] { goBack(); });
  } else if (rotateTool_->contains(touchPoint)) {
    onRotateToolTouched();
  } else if (pan_->contains(touchPoint) && rotateTool_->isArmed()) {
    turnSlice();
  }
}

void PlayArea::onTouchesEnded(Vec2 touchPoint) {
  // The popup keeps new touches away, but not the end of the one that opened it.
  if (paused_) return;
  // The boxes of the plates reach into the pan, most of all while they turn.
  if ((touchPoint - panCenter).length() < panRadius) return;
  if (Plate* plate = tray_->plateAt(touchPoint)) onPlateTapped(*plate);
}

void PlayArea::onKeyReleased() {
  disableInput();
  goBack();
}

void PlayArea::onPlateTapped(Plate& plate) {
  audio().playEffect("Pizza_Click.mp3");
  // Off for the flight, so that a second tap can't send the same slice again.
  disableInput();
  sendSliceTo(plate);
}

// --- Slices

void PlayArea::readyNextSlice() {
  // The flight lasts as long as the delay that leads to landSlice, so its last step might still
  // pull the slice off the centre.
  panSlice_->stopAllActions();
  panSlice_->setPosition(panCenter);
  enableInput();
  drawSlice();
}

void PlayArea::drawSlice() {
  // No plate ever stays full, so some position always fits.
  int position = 0;
  // Only the position is drawn again. One that is taken on all six plates is never dealt.
  do {
    position = randomInt(1, positionCount);
  } while (!tray_->hasRoomAt(position));
  showInPan({randomInt(slices_.firstKind, slices_.lastKind), position});
}

void PlayArea::showInPan(Slice slice) {
  slice_ = slice;
  panSlice_->setPicture(slices_.pictureOf(slice));
}

void PlayArea::sendSliceTo(Plate& plate) {
  panSlice_->run(moveTo(flightTime, touchBeganPoint_));
  run(sequence(delay(flightTime), call([this, &plate] { landSlice(plate); })));
}

void PlayArea::landSlice(Plate& plate) {
  if (plate.hasRoomAt(slice_.position)) {
    plate.take(slice_);
    // Before the next draw, so that the emptied plate counts as having room.
    servePizzaIfFull(plate);
    readyNextSlice();
    earnForSlice(touchBeganPoint_, coinsForSlice);
    // One purchase covers one landed slice. A refused slice leaves the tool armed, and can be
    // turned again.
    armRotateTool(false);
  } else {
    panSlice_->stopAllActions();
    panSlice_->run(moveTo(flightTime, panCenter));
  }
  // From here on, whatever switches input off does so only until the next tick.
  every(0.5, &Screen::enableInput);
}

void PlayArea::servePizzaIfFull(Plate& plate) {
  if (!plate.isFull()) return;
  countdown_->refill();
  // The kind and the pictures are taken before clear, which leaves neither. The slice's own coin
  // comes from landSlice, so the slice that completes a pizza earns 6 + 1 = 7.
  const int kind = plate.kind();
  add<ServedPizza>(plate, *this)->setZOrder(servedPizzaZ);
  plate.clear();
  audio().playEffect("Done_Plate.mp3");
  earnForPizza(touchBeganPoint_, coinsForPizza);
  countPizza(kind);
}

void PlayArea::earnForSlice(Vec2 point, int coins) {
  addSliceScore(*this, point, coins);
  purse_->earn(coins);
}

void PlayArea::earnForPizza(Vec2 point, int coins) {
  addPizzaScore(*this, point, coins);
  purse_->earn(coins);
}

// --- The rotate tool

void PlayArea::onRotateToolTouched() {
  playTapSound();
  // Disarming gives no coins back. Arming takes the full price, and with too few coins nothing
  // changes.
  if (rotateTool_->isArmed()) {
    armRotateTool(false);
  } else if (purse_->spend(rotateTool_->price())) {
    if (rotateTool_->takeFirstUse()) showRotateHint();
    armRotateTool(true);
  }
}

void PlayArea::armRotateTool(bool armed) {
  rotateTool_->setArmed(armed);
  rotateGrid_->setVisible(armed);
}

void PlayArea::turnSlice() {
  playTapSound();
  // One sixth clockwise: 5 becomes 6, and 6 % 6 + 1 wraps round to 1.
  showInPan({slice_.kind, slice_.position % positionCount + 1});
}

void PlayArea::showRotateHint() {
  rotateTool_->setHintVisible(true);
  // Above the dimmer, which addHint puts at 5 beside the tool.
  rotateTool_->setZOrder(10);
}

void PlayArea::hideRotateHint() {
  rotateTool_->setHintVisible(false);
}

// --- Pausing and ending

void PlayArea::pause() {
  if (!press(*pauseButton_, {}, [this] { enableInput(); })) return;
  paused_ = true;
  countdown_->pause();
  tray_->stopTurning();
  addPopup<Pause_Screen>(20, *this);
}

// Restarts the clock but not the tray, which pause has stopped.
void PlayArea::resume() {
  paused_ = false;
  countdown_->resume();
}

bool PlayArea::claimEnding() {
  // Only the first caller gets past here, so a win and a time-up can't both leave the play area.
  if (ended_) return false;
  ended_ = true;
  disableInput();
  return true;
}

void PlayArea::onTimeUp() {
  if (!claimEnding()) return;
  replaceScene([] { return Times_Up::createScene(globals.ScoreCNT, 0); }, fade(0.2));
}

}  // namespace main_game
