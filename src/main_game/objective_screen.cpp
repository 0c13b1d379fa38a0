/*
 * Shows the selected level's targets as one icon each, over a board, and waits for a choice. The
 * constructor loads the level first and then reads the target count and patterns from globals. OK
 * goes on to the play area, while Back and the back key go to the level screen.
 */
#include "main_game/objective_screen.h"

#include "app/globals.h"
#include "main_game/level_data.h"
#include "main_game/level_play_area.h"
#include "main_game/menu_screen.h"
#include "main_game/rules.h"
#include "main_game/target_icon.h"

namespace main_game {

using namespace app;
using namespace engine;

namespace {

/// By the number of targets.
constexpr Vec2 targetPositions[mostTargets][mostTargets] = {
    {{411, 550}},
    {{230, 550}, {617, 550}},
    {{230, 705}, {617, 705}, {411, 413}},
};

}  // namespace

Objective_Screen::Objective_Screen() : Screen(Gate::withBackKey, tallLayout) {
  loadSelectedLevel();
  addBackground("XQ_PA_BG.png");
  addPicture("main_game_order_board.png", {384, 440});
  addPicture("XQ_OB_Objective.png", Vec2{379, 977} + topBarLift);
  back_ = addPicture("XQ_PA_Back.png", Vec2{38, 978} + topBarLift);
  ok_ = addPicture("XQ_OB_OK.png", {384, 156});
  // Targets count from 1 and the table from 0: target 2 of 2 stands at targetPositions[1][1],
  // {617, 550}. A count above mostTargets would read past the table.
  for (int i = 1; i <= globals.isTotalPizzaTask; ++i) {
    add<TargetIcon>(fmt::format("XQ_OB_Pizza_{}.png", globals.isWhichPizzaPattern[i]),
                    targetPositions[globals.isTotalPizzaTask - 1][i - 1], i, 50);
  }
}

void Objective_Screen::onTouchesBegan(Vec2 touchPoint) {
  if (ok_->contains(touchPoint)) {
    if (!press(*ok_, {})) return;
    replaceScene(XQ_PlayArea::createScene);
  } else if (back_->contains(touchPoint)) {
    if (!press(*back_, {})) return;
    replaceScene(FitSlice_LevelScreen::createScene);
  }
}

void Objective_Screen::onKeyReleased() {
  disableInput();
  replaceScene(FitSlice_LevelScreen::createScene);
}

}  // namespace main_game
