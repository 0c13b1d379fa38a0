/*
 * Picks its pictures by globals.PhCompleted, and lets the main button play the level that
 * globals.PHLevelOpen holds. The shop is pushed on top instead of replacing this screen, which
 * takes input again once it is uncovered.
 */
#include "cutter_throw/result_screen.h"

#include <fmt/core.h>

#include "app/globals.h"
#include "cutter_throw/level_layouts.h"
#include "cutter_throw/level_screen.h"
#include "cutter_throw/play_area.h"
#include "cutter_throw/rules.h"
#include "cutter_throw/shop_screen.h"

namespace cutter_throw {

using namespace app;
using namespace engine;

Pizza_Hit_LevelFailed::Pizza_Hit_LevelFailed() : Screen(Gate::withBackKey) {
  const bool completed = globals.PhCompleted == 1;

  addBackground("LCS_BG1.png");
  // The headline and both buttons start at no size and grow together in 0.2 seconds.
  Sprite* headline =
      addPicture(completed ? "LF_LC_Splace.png" : "PH_LF_Splace.png", {377, 718}, {0, 0});
  mainButton_ = addPicture(completed ? "LF_Next.png" : "PH_LF_Restart.png", {232, 299});
  chooserButton_ = addPicture("PH_LF_Shop.png", {531, 299});
  for (Sprite* picture : {headline, mainButton_, chooserButton_}) {
    picture->run(scaleTo(0.2, upright));
  }

  addPicture("PH_LF_Score_Button.png", {391, 415}, upright);
  addLabel(fmt::format("Score {}", globals.PHScoreCounter * pointsForPizza),
           {.font = fonts::rounded, .size = 50, .outline = ink}, {391, 415}, upright)
      ->setMaxWidth(330);

  // The label has taken the count by now, so a loss after 12 pizzas still shows 120, and the next
  // series starts from 0.
  if (!completed) globals.PHScoreCounter = 0;
}

void Pizza_Hit_LevelFailed::onTouchesEnded(Vec2 touchPoint) {
  constexpr Press quick{upright, 0.1};
  if (mainButton_->contains(touchPoint)) {
    press(*mainButton_, quick, [this] { playOn(); });
  } else if (chooserButton_->contains(touchPoint)) {
    press(*chooserButton_, quick,
          [this] { pushScene(Pizza_Hit_ShopScreen::createScene, noTransition); });
  }
}

void Pizza_Hit_LevelFailed::onKeyReleased() {
  replaceScene(Pizza_Hit_LevelScreen::createScene);
  disableBackKey();
}

// A win has raised the level already, so Restart and Next do the same.
void Pizza_Hit_LevelFailed::playOn() {
  // Past the last level there is nothing to play, so the grid opens. A loss leaves the number as
  // it was, and the same level is built again.
  replaceScene(globals.PHLevelOpen > levelCount ? Pizza_Hit_LevelScreen::createScene
                                                : Pizza_Hit_PlayArea::createScene);
}

}  // namespace cutter_throw
