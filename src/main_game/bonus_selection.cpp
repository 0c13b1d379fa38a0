/*
 * Lays the dishes out in a grid and turns a touch on one into a round of play. The choice travels
 * to the play area through globals.isWhichBonusSelect.
 */
#include "main_game/bonus_selection.h"

#include "app/globals.h"
#include "main_game/bonus_play_area.h"
#include "main_game/menu_screen.h"
#include "main_game/rules.h"

namespace main_game {

using namespace app;
using namespace engine;

namespace {

// Dishes count from 1, three to a row, with rows going downwards: dish 5 is in column 1, row 1, at
// (384, 672).
Vec2 gridCell(int dish) {
  const int column = (dish - 1) % 3;
  const int row = (dish - 1) / 3;
  return {112.0 + 272 * column, 836.0 - 164 * row};
}

}  // namespace

Bonus_Selection::Bonus_Selection() : Screen(Gate::withBackKey) {
  addBackground("XQ_PA_BG.png");
  addPicture("main_game_table_edge.png", {384, 79}, upright);
  addPicture("XQ_BS_CollectionText.png", {386, 983}, upright);
  back_ = addPicture("XQ_PA_Back.png", {38, 988}, upright);
  for (int n = 1; n <= bonusDishCount; ++n) {
    dishes_.push_back(addPicture(fmt::format("XQ_BS_Image_{}.png", n), gridCell(n), upright));
  }
}

void Bonus_Selection::onTouchesBegan(Vec2 touchPoint) {
  if (back_->contains(touchPoint)) {
    // A press that is refused must not change the scene.
    if (!press(*back_, {upright})) return;
    return replaceScene(FitSlice_LevelScreen::createScene, fade(0.2));
  }
  for (int n = 1; n <= bonusDishCount; ++n) {
    if (!dishes_[n - 1]->contains(touchPoint)) continue;
    if (!press(*dishes_[n - 1], {upright})) return;
    // Set before the scene changes, because Bonus_PlayArea's constructor reads it to pick its
    // duration and pictures.
    globals.isWhichBonusSelect = n;
    return replaceScene(Bonus_PlayArea::createScene, fade(0.2));
  }
}

void Bonus_Selection::onKeyReleased() {
  disableInput();
  replaceScene(FitSlice_LevelScreen::createScene, fade(0.2));
}

}  // namespace main_game
