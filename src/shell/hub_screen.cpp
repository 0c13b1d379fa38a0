/*
 * Builds the list of tiles and turns a tap into a change of scene. A tile's number ties the steps
 * together: it names the picture, goes into the badge's handler and selects the case in openGame.
 * Slice hit and the box cutter go through the loading screen, which reads
 * globals.WhichSubLevelOpen, so that is set before the scene changes. The promotion reacts when a
 * touch begins, the settings icon when it ends.
 */
#include "shell/hub_screen.h"

#include <cmath>

#include "app/bridge.h"
#include "app/build_settings.h"
#include "app/globals.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "shell/loading_screen.h"
#include "shell/promotion_demo.h"
#include "shell/settings_screen.h"

namespace shell {

using namespace app;
using namespace engine;

namespace {

// Starts at 1 to match the numbers in the picture names, so a tile's picture sits at index tile -
// 1.
enum Tile { mainGameTile = 1, cutterThrowTile, sliceRushTile, sliceHitTile, boxCutterTile };

}  // namespace

Main_LevelScreen::Main_LevelScreen() : Screen(Gate::withBackKey) {
  addBackground("LS_BG.png");
  addTiles();
  // The awning hangs over the top of the list; what lies under it is out of reach.
  addPicture("NLS_Play-Slice-Games.png", {383, 900}, upright)->setCoversViewports(true);
  settingsIcon_ = addPicture("NLS_Setting.png", {712, 965}, upright);
  addPicture("NLS_Quarlet.png", {187, 93}, upright);
  promotion_ = add<PromotionDemo>();
  promotion_->setZOrder(2);
}

void Main_LevelScreen::addTiles() {
  const auto pictures = numbered("MLS_Scroll_Obj_{}.png", mainGameTile, boxCutterTile);
  const double tileHeight = assets().picture(pictures.front())->size.y;

  auto* list = add<ScrollView>(Rect{{18, 258}, {768, 600}});
  list->setContentHeight(6 * tileHeight + 100);

  // The first tile goes near the top and each next one lower. With tiles 130 high the content is
  // 880 high and the centres lie at 750, 610, 470, 330 and 190.
  double y = std::trunc(6 * tileHeight - 30);
  for (int tile = mainGameTile; tile <= boxCutterTile; ++tile) {
    auto* button = list->content().add<Button>(pictures[tile - 1], Vec2{384, y});
    button->setScale(upright);
    Sprite* badge =
        button->addPicture("NLS_Play_Button.png", button->center() + Vec2{225, -5}, upright);
    // Captures copies of the badge pointer and the tile number, since both locals are gone by the
    // time the button is tapped.
    button->onClick = [=, this](Button& sender) { onButtonClick(sender, *badge, tile); };
    y = std::trunc(y - (tileHeight + 10));
  }
}

void Main_LevelScreen::onButtonClick(Node& button, Node& badge, int tile) {
  logButtonClick();
  // The tile's own animation runs only if the press on its badge was accepted.
  if (press(badge, {upright}, [this, tile] { openGame(tile); }))
    button.run(pressAction(upright, 0.2));
}

void Main_LevelScreen::openGame(int tile) {
  switch (tile) {
    case mainGameTile:
      return openMainGame();
    case cutterThrowTile:
      globals.WhichSubLevelOpen = cutterThrowGrid;
      return replaceScene(routes().cutterThrowGrid, noTransition);
    case sliceRushTile:
      return replaceScene(routes().sliceRushList, noTransition);
    case sliceHitTile:
      globals.WhichSubLevelOpen = sliceHitRound;
      return openLoadingScreen();
    // Only the box cutter's tile is left, as addTiles hands out 1 to 5.
    default:
      globals.WhichSubLevelOpen = boxCutterGame;
      return openLoadingScreen();
  }
}

void Main_LevelScreen::openMainGame() {
  replaceScene(routes().mainGameMenu, noTransition);
}

void Main_LevelScreen::openLoadingScreen() {
  replaceScene(PizzaHit_Loading::createScene, noTransition);
}

void Main_LevelScreen::openSettings() {
  replaceScene(SettingScreen_View::createScene, noTransition);
}

void Main_LevelScreen::onTouchesBegan(Vec2 touchPoint) {
  if (promotion_->isTouchedAt(touchPoint)) openPromotionPage();
}

void Main_LevelScreen::onTouchesEnded(Vec2 touchPoint) {
  if (settingsIcon_->contains(touchPoint)) {
    press(*settingsIcon_, {upright}, [this] { openSettings(); });
  }
}

void Main_LevelScreen::onKeyReleased() {
  Bridge::showExitDialog();
  disableBackKey();
}

}  // namespace shell
