/*
 * Plays one level on top of the common play area. Finished pizzas are counted against the targets,
 * and once all are met the next level is unlocked at once and the result screen follows a second
 * later. The clean tool is bought by a touch, stays armed until it empties a plate or is touched
 * again, and takes over plate taps meanwhile. A video is started by its button and then polled for
 * each frame until its coins are due.
 */
#include "main_game/level_play_area.h"

#include <algorithm>

#include "app/bridge.h"
#include "app/globals.h"
#include "engine/particle_system.h"
#include "main_game/countdown.h"
#include "main_game/level_data.h"
#include "main_game/purse.h"
#include "main_game/result_screens.h"
#include "main_game/rules.h"
#include "main_game/target_icon.h"
#include "main_game/tool.h"
#include "main_game/tray.h"

namespace main_game {

using namespace app;
using namespace engine;

namespace {

/// By the number of targets.
constexpr double targetColumns[mostTargets][mostTargets] = {{395}, {204, 589}, {204, 395, 589}};

}  // namespace

// The globals must be loaded before the screen is built, as its constructor takes the slices, the
// targets and the turning from them.
ScenePtr XQ_PlayArea::createScene() {
  // Afresh each time: the last attempt has counted the targets down.
  loadSelectedLevel();
  return sceneOf<XQ_PlayArea>();
}

XQ_PlayArea::XQ_PlayArea()
    : PlayArea({.duration = levelDuration,
                .slices = {"XQ_PA_pizza_{}_{}.png", 1, globals.PizzaPattern},
                .rotatePrice = rotateToolPrice}) {
  globals.isWhichPlayArea = mainPlayArea;
  addLevelSign();
  addTargets();
  addCleanTool();
  videoButton_ = addPicture("btn_Video.png", {670, 143});
  if (globals.isPizzaRotate) tray().after(firstTurnDelay, &Tray::startTurning);
}

void XQ_PlayArea::addLevelSign() {
  Sprite* sign = addPicture("XQ_PA_LevelScreen.png", Vec2{384, 857} + topBarLift);
  sign->addLabel(fmt::format("Level {}", globals.isSelectedLevel),
                 {.font = fonts::score, .size = 35, .outline = ink}, sign->center());
}

void XQ_PlayArea::addTargets() {
  for (int i = 1; i <= globals.isTotalPizzaTask; ++i) {
    // The row is chosen by the number of targets and the column by the target: with two, they
    // stand at x 204 and 589.
    const Vec2 position{targetColumns[globals.isTotalPizzaTask - 1][i - 1], 974};
    targets_.push_back(
        add<TargetIcon>(fmt::format("XQ_PA_PizzaSmall_{}.png", globals.isWhichPizzaPattern[i]),
                        position + topBarLift, i, 40));
  }
}

void XQ_PlayArea::addCleanTool() {
  smoke_ = tray().add<ParticleSystem>("BombSmoke.plist", 2.5, 20);
  cleanTool_ = add<Tool>(Tool::Design{.picture = spongePicture,
                                      .position = Vec2{662, 857} + topBarLift,
                                      .price = cleanToolPrice,
                                      .tagOverlap = 40,
                                      .hintSeen = keys::CleanHintFirstTime});
  cleanTool_->addHint("XQ_PA_Clean_Instructiontext.png", {10, cleanTool_->center().y + 10},
                      {1, 0.8}, "common_bg.png", 200);
}

// --- Touches

void XQ_PlayArea::onTouchesBegan(Vec2 touchPoint) {
  // Any touch puts the hint away and returns the tool and the tray to their usual z-orders. It
  // comes first, so that a touch on the clean tool can still bring the hint up afterwards.
  hideCleanHint();
  PlayArea::onTouchesBegan(touchPoint);
  // The pause or the back button took it.
  if (touchTaken()) return;
  // Input stays on during this press, so a button still running its action is passed over;
  // otherwise a second tap could start another video.
  if (videoButton_->contains(touchPoint) && !videoButton_->isRunningActions()) {
    if (press(*videoButton_, {.inputOff = false})) watchVideo();
  } else if (cleanTool_->contains(touchPoint)) {
    onCleanToolTouched();
  }
}

void XQ_PlayArea::onPlateTapped(Plate& plate) {
  // An armed clean tool takes the tap, and the base class does not get to see it.
  if (!cleanTool_->isArmed()) return PlayArea::onPlateTapped(plate);
  playTapSound();
  cleanPlate(plate);
}

// --- The course of the level

void XQ_PlayArea::countPizza(int kind) {
  for (TargetIcon* icon : targets_) {
    // Targets that are already met are skipped. Once the last one is met, no later pizza gets as
    // far as the check below, so the win starts only once.
    if (globals.isWhichPizzaPattern[icon->target()] != kind || icon->isMet()) continue;
    icon->countOne();
    winIfAllTargetsMet();
  }
}

void XQ_PlayArea::winIfAllTargetsMet() {
  if (!std::ranges::all_of(targets_, &TargetIcon::isMet)) return;
  disableInput();
  countdown().stop();
  // The level is won even if the player leaves before the level-complete screen comes.
  unlockNextLevel();
  after(1.0, &XQ_PlayArea::showWin);
}

void XQ_PlayArea::showWin() {
  if (claimEnding()) replaceScene(XQ_Level_Complate::createScene);
}

void XQ_PlayArea::goBack() {
  replaceScene(routes().hub);
}

void XQ_PlayArea::resume() {
  // The base class resumes first; the tray is then set turning again, if this level turns at all.
  PlayArea::resume();
  resumeTurning();
}

void XQ_PlayArea::resumeTurning() {
  if (globals.isPizzaRotate) tray().startTurning();
}

// --- The clean tool

void XQ_PlayArea::onCleanToolTouched() {
  playTapSound();
  // A touch on the armed tool puts it away without calling spend(). Arming it goes ahead only when
  // the price could be paid.
  if (cleanTool_->isArmed()) {
    armCleanTool(false);
  } else if (purse().spend(cleanTool_->price())) {
    if (cleanTool_->takeFirstUse()) showCleanHint();
    armCleanTool(true);
  }
}

void XQ_PlayArea::armCleanTool(bool armed) {
  cleanTool_->setArmed(armed);
  tray().setHighlighted(armed);
  if (armed) {
    animateCleanTool();
  } else {
    // The wipe runs forever, so it has to be stopped here, and the resting picture is then set
    // again.
    cleanTool_->stopAllActions();
    cleanTool_->setPicture(spongePicture);
  }
}

void XQ_PlayArea::animateCleanTool() {
  cleanTool_->run(wipeForever());
}

void XQ_PlayArea::cleanPlate(Plate& plate) {
  // A tap on an empty plate does not use the tool up: it stays armed for another plate.
  if (plate.isEmpty()) return;
  smoke_->restartAt(plate.position());
  plate.clear();
  armCleanTool(false);
}

void XQ_PlayArea::showCleanHint() {
  cleanTool_->setHintVisible(true);
  // Lifts the tool and the tray together above their usual 2 and 1 while the hint is up;
  // hideCleanHint() must undo both.
  cleanTool_->setZOrder(6);
  tray().setZOrder(6);
}

void XQ_PlayArea::hideCleanHint() {
  cleanTool_->setHintVisible(false);
  cleanTool_->setZOrder(2);
  tray().setZOrder(1);
}

// --- Coins for a video

void XQ_PlayArea::watchVideo() {
  Bridge::showRewardedVideo();
  everyFrame(&XQ_PlayArea::pollVideo);
}

void XQ_PlayArea::pollVideo() {
  // Whatever its name suggests, this flag is read here as the sign that the coins are due; while
  // it is false, polling goes on.
  if (!globals.isVideoRunning) return;
  // Lowering the flag and ending the poll makes one video pay once.
  globals.isVideoRunning = false;
  cancel(&XQ_PlayArea::pollVideo);
  Purse::deposit(coinsForVideo);
  // The deposit is made through the class and not through this screen's purse, so the figure on
  // show is refreshed separately.
  showBalance();
}

// The clock is left alone: the reward may arrive under the pause popup.
void XQ_PlayArea::showBalance() {
  purse().showBalance();
}

}  // namespace main_game
