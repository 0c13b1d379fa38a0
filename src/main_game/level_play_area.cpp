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
  addLevelPlate();
  addTargets();
  addCleanTool();
  videoButton_ = addPicture("btn_Video.png", {670, 143});
  if (globals.isPizzaRotate) tray().after(firstTurnDelay, &Tray::Rotate_Plate);
}

void XQ_PlayArea::addLevelPlate() {
  Sprite* plate = addPicture("XQ_PA_LevelScreen.png", Vec2{384, 857} + topBarLift);
  plate->addLabel(fmt::format("Level {}", globals.isSelectedLevel),
                  {.font = fonts::score, .size = 35, .outline = ink}, plate->center());
}

void XQ_PlayArea::addTargets() {
  for (int i = 1; i <= globals.isTotalPizzaTask; ++i) {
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
  Clean_HintHide();
  PlayArea::onTouchesBegan(touchPoint);
  // The pause or the back button took the touch.
  if (!takesPresses()) return;
  if (videoButton_->contains(touchPoint) && !videoButton_->isRunningActions()) {
    if (press(*videoButton_, {.inputOff = false})) Replace_Video();
  } else if (cleanTool_->contains(touchPoint)) {
    onCleanToolTouched();
  }
}

void XQ_PlayArea::onPlateTapped(Plate& plate) {
  if (!cleanTool_->isArmed()) return PlayArea::onPlateTapped(plate);
  playTapSound();
  Cleaning_Plate(plate);
}

// --- The course of the level

void XQ_PlayArea::PizzaPattern_Task(int kind) {
  for (TargetIcon* icon : targets_) {
    if (globals.isWhichPizzaPattern[icon->target()] != kind || icon->isMet()) continue;
    icon->countOne();
    Chek_AllTargetDone();
  }
}

void XQ_PlayArea::Chek_AllTargetDone() {
  if (!std::ranges::all_of(targets_, &TargetIcon::isMet)) return;
  disableInput();
  countdown().stop();
  // The level is won even if the player leaves before the level-complete screen comes.
  unlockNextLevel();
  after(1.0, &XQ_PlayArea::Level_Complate_Popup);
}

void XQ_PlayArea::Level_Complate_Popup() {
  if (claimEnding()) replaceScene(XQ_Level_Complate::createScene);
}

void XQ_PlayArea::Replace_LevelScreen() {
  replaceScene(routes().hub);
}

void XQ_PlayArea::Resume_Timer() {
  PlayArea::Resume_Timer();
  Resume_RotatRotation();
}

void XQ_PlayArea::Resume_RotatRotation() {
  if (globals.isPizzaRotate) tray().Rotate_Plate();
}

// --- The clean tool

void XQ_PlayArea::onCleanToolTouched() {
  playTapSound();
  if (cleanTool_->isArmed()) {
    armCleanTool(false);
  } else if (purse().spend(cleanTool_->price())) {
    if (cleanTool_->takeFirstUse()) Clean_HintShow();
    armCleanTool(true);
  }
}

void XQ_PlayArea::armCleanTool(bool armed) {
  cleanTool_->setArmed(armed);
  tray().setHighlighted(armed);
  if (armed) {
    Cleaning_Tool_Animation();
  } else {
    cleanTool_->stopAllActions();
    cleanTool_->setPicture(spongePicture);
  }
}

void XQ_PlayArea::Cleaning_Tool_Animation() {
  cleanTool_->run(wipeForever());
}

void XQ_PlayArea::Cleaning_Plate(Plate& plate) {
  if (plate.isEmpty()) return;
  smoke_->restartAt(plate.position());
  plate.clear();
  armCleanTool(false);
}

void XQ_PlayArea::Clean_HintShow() {
  cleanTool_->setHintVisible(true);
  cleanTool_->setZOrder(6);
  tray().setZOrder(6);
}

void XQ_PlayArea::Clean_HintHide() {
  cleanTool_->setHintVisible(false);
  cleanTool_->setZOrder(2);
  tray().setZOrder(1);
}

// --- Coins for a video

void XQ_PlayArea::Replace_Video() {
  Bridge::showRewardedVideo();
  everyFrame(&XQ_PlayArea::pollVideo);
}

void XQ_PlayArea::pollVideo() {
  if (!globals.isVideoRunning) return;
  globals.isVideoRunning = false;
  cancel(&XQ_PlayArea::pollVideo);
  Purse::deposit(coinsForVideo);
  ScoreUpdate();
}

// The clock is left alone: the reward may arrive under the pause popup.
void XQ_PlayArea::ScoreUpdate() {
  purse().showBalance();
}

}  // namespace main_game
