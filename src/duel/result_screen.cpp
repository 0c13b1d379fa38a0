/*
 * Shows the outcome of a duel as two layers, the winner's widening and the loser's narrowing, with
 * photos, names, a title and Continue. The constructor builds all of it from globals, so WhoWin
 * and both sides' names and avatars must be set before the scene is made. After that, a tap on
 * Continue or the back key leads away.
 */
#include "duel/result_screen.h"

#include "app/globals.h"
#include "duel/avatars.h"
#include "duel/matchmaking_screen.h"
#include "duel/rules.h"
#include "engine/layer.h"

namespace duel {

using namespace app;
using namespace engine;

/// One duellist's half of the screen.
struct LevelFail::Side {
  struct Places {
    Vec2 photo;
    Vec2 name;
    double nameScale;
  };

  const char* background;
  bool onRight;
  int avatar;
  std::string name;
  // Multiplied by nameScale: the computer's 20 at 1.5 comes to 30 as winner, the same as the
  // player's 30 at 1.
  double nameSize;
  Vec2 photoScale;  ///< From which the loser's shrinks.
  Places asWinner;
  Places asLoser;
};

LevelFail::LevelFail() : Screen(Gate::withBackKey) {
  const Side player{.background = "LCS_BG2.png",
                    .onRight = false,
                    .avatar = globals.UserProfile,
                    .name = globals.UserName,
                    .nameSize = 30,
                    .photoScale = plain,
                    .asWinner = {{200, 600}, {200, 471}, 1},
                    .asLoser = {{150, 600}, {149, 516}, 0.8}};
  const Side computer{.background = "LCS_BG1.png",
                      .onRight = true,
                      .avatar = globals.CompProfile,
                      .name = globals.CompName,
                      .nameSize = 20,
                      .photoScale = upright,
                      .asWinner = {{580, 600}, {585, 478}, 1.5},
                      .asLoser = {{606, 600}, {608, 508}, 1}};

  const bool playerHasWon = globals.WhoWin == playerWon;
  // Building this screen is what counts the win, so it must be built once per duel.
  if (playerHasWon) countWin();

  // The loser's side starts on top, and uncovers the winner's as it gives way.
  addSide(playerHasWon ? player : computer, true);
  addSide(playerHasWon ? computer : player, false);
  continueButton_ = addGrowing("LCS_Contine.png", 290);
  addGrowing("LCS_VS_Sign.png", 585);
  addTitle(playerHasWon);
}

void LevelFail::addSide(const Side& side, bool won) {
  constexpr Vec2 half{0.5 * sx, sy};
  auto* layer = add<Layer>();
  Sprite* background = layer->addPicture(side.background, windowCenter);
  if (side.onRight) background->flipHorizontally();
  // Anchored at its own outer edge, the layer keeps that edge in place while its width changes.
  layer->setAnchor({side.onRight ? 1.0 : 0.0, 1});
  layer->setScale(won ? half : plain);
  layer->run(scaleTo(0.5, won ? plain : half));

  const Side::Places& places = won ? side.asWinner : side.asLoser;
  // Photo, band and name are put on the screen and not on the layer, whose uneven scale would
  // squash them.
  Sprite* photo =
      addPicture(battlePhoto(side.avatar), places.photo, won ? upright : side.photoScale);
  if (!won) photo->run(scaleTo(0.5, upright * 0.7));

  const double bandScale = won ? 1.5 : 1;
  addPicture("MP_PA_BlackPart.png", places.name, upright * bandScale);
  // Dividing the width limit by the name's scale cancels that scale out: a losing player's name
  // gets nameWidth / 0.8, which drawn at 0.8 is nameWidth again.
  addLabel(side.name, {fonts::name, side.nameSize}, places.name, upright * places.nameScale)
      ->setMaxWidth(nameWidth * bandScale / places.nameScale);
}

Sprite* LevelFail::addGrowing(const std::string& pictureName, double y) {
  Sprite* picture = addPicture(pictureName, {windowCenter.x, y}, {0, 0});
  picture->run(sequence(delay(1.0), scaleTo(0.3, upright)));
  return picture;
}

void LevelFail::addTitle(bool playerHasWon) {
  constexpr Vec2 rest{windowCenter.x, 850};
  Sprite* resultTitle =
      addPicture(playerHasWon ? "LCS_YOU-WIN.png" : "LCS_Defeat.png", {rest.x, 1300}, upright);
  // Falls from 1300 to 850, then hops once more on the spot, as both jumps end at rest; it lies
  // still after 0.2 + 0.8 + 0.5 = 1.5 seconds.
  resultTitle->run(sequence(delay(0.2), jumpTo(0.8, rest, 150), jumpTo(0.5, rest, 100)));
}

void LevelFail::onTouchesEnded(Vec2 touchPoint) {
  if (!continueButton_->contains(touchPoint)) return;
  press(*continueButton_, {.scale = upright, .time = 0.1, .sound = false, .inputOff = false},
        [this] { replaceScene(MultiPlayArea_Start::createScene, noTransition); });
}

void LevelFail::onKeyReleased() {
  replaceScene(routes().title, noTransition);
  // Keeps a second press from asking for the title again.
  disableBackKey();
}

}  // namespace duel
