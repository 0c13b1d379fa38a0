/*
 * Closes a play area after a win or a time-up and sends the player on. The base class handles
 * replay, menu and home, and each subclass tells it where Menu leads, adds its own pictures and
 * then calls addButtons. The win screen also unlocks the next level and puts Next in Home's place.
 * The selected level changes only when Next is followed, so Replay still plays the level just
 * finished.
 */
#include "main_game/result_screens.h"

#include "app/globals.h"
#include "main_game/level_data.h"
#include "main_game/level_map.h"
#include "main_game/objective_screen.h"
#include "main_game/play_area.h"
#include "main_game/rules.h"

namespace main_game {

using namespace app;
using namespace engine;

namespace {

constexpr Layout levelCompleteLayout{.lift = 113, .squeeze = 0.76, .backgroundStretch = 1.32};

}  // namespace

ResultScreen::ResultScreen(const Layout& layout, SceneFactory menuScene)
    : Screen(Gate::withBackKey, layout), menuScene_(std::move(menuScene)) {
  // Centred on the window itself: the level-complete layout would leave a bare strip at the top.
  addBackground("XQ_MS_BG.png")->setPosition(fromWindow(windowCenter));
}

void ResultScreen::addButtons() {
  replay_ = addPicture("XQ_TU_Replay.png", {236, 321}, upright);
  menu_ = addPicture("XQ_TU_Menu.png", {385, 321}, upright);
  home_ = addPicture("XQ_TU_Home.png", {532, 321}, upright);
}

void ResultScreen::onTouchesEnded(Vec2 touchPoint) {
  if (replay_->contains(touchPoint)) {
    if (!press(*replay_, {upright})) return;
    replaceScene(replayScene);
  } else if (menu_->contains(touchPoint)) {
    if (!press(*menu_, {upright})) return;
    replaceScene(menuScene_, fade(0.2));
  } else if (home_->isVisible() && home_->contains(touchPoint)) {
    if (!press(*home_, {upright})) return;
    replaceScene(routes().title, fade(0.2));
  }
}

void ResultScreen::onKeyReleased() {
  disableInput();
  replaceScene(menuScene_, fade(0.2));
}

XQ_Level_Complate::XQ_Level_Complate() : ResultScreen(levelCompleteLayout, routes().hub) {
  audio().playEffect("Level_Up_Snd.mp3");
  addPicture("XQ_TU_tick.png", {384, 936}, upright);
  addPicture("XQ_LC_Text.png", {384, 826}, upright);
  addButtons();
  // After level 50 Home stays and next_ remains null, which onTouchesEnded checks. Level 49 still
  // gets Next.
  if (globals.isSelectedLevel >= levelCount) return;

  // This needs addButtons to have run, since home_ is null until then.
  homeButton().hide();
  // Next stands right on top of the hidden Home, and the base class ignores touches on Home while
  // it is hidden.
  next_ = addPicture("XQ_TU_Next.png", homeButton().position(), upright);
  unlockNextLevel();
}

void XQ_Level_Complate::onTouchesEnded(Vec2 touchPoint) {
  if (next_ && next_->contains(touchPoint)) {
    press(*next_, {upright}, [this] { playNextLevel(); });
  } else {
    ResultScreen::onTouchesEnded(touchPoint);
  }
}

void XQ_Level_Complate::playNextLevel() {
  // Within the factory, which runs only if this request is the one that leaves the screen.
  replaceScene(
      [] {
        ++globals.isSelectedLevel;
        return Objective_Screen::createScene();
      },
      fade(0.2));
}

ScenePtr Times_Up::createScene(int achievedScore, int targetScore) {
  globals.AchivScore = achievedScore;
  globals.TargetScore = targetScore;
  return sceneOf<Times_Up>();
}

Times_Up::Times_Up() : ResultScreen({}, XQ_Level_Screen::createScene) {
  audio().playEffect("TimesUp.mp3");
  addPicture("XQ_TU_clock.png", {384, 939}, upright);
  addPicture("XQ_TU_text.png", {384, 825}, upright);
  addButtons();
}

}  // namespace main_game
