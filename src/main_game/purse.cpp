/*
 * Shows and changes the balance in globals.ScoreCNT; the label is only a copy of it. earn and
 * spend both lead to deposit, which brings the sum into the key's range and writes it before the
 * label follows.
 */
#include "main_game/purse.h"

#include "app/globals.h"
#include "app/layout.h"
#include "app/save_keys.h"

namespace main_game {

using namespace app;
using namespace engine;

Purse::Purse() : Sprite("XQ_PA_Slice_xp.png") {
  setPosition(Vec2{37, 840} + topBarLift);
  label_ =
      addLabel(std::to_string(globals.ScoreCNT), {.font = fonts::score, .size = 40, .outline = ink},
               {size().x + 10, center().y});
  label_->setAnchor({0, 0.5});
  label_->setMaxWidth(190);
}

void Purse::earn(int coins) {
  deposit(coins);
  showBalance();
}

void Purse::deposit(int coins) {
  globals.ScoreCNT = keys::ScoreCNT.inRange(globals.ScoreCNT + coins);
  keys::ScoreCNT.write(globals.ScoreCNT);
}

void Purse::showBalance() {
  label_->setText(std::to_string(globals.ScoreCNT));
}

bool Purse::spend(int coins) {
  // A price equal to the balance passes: 120 of 120 leaves 0.
  if (coins > globals.ScoreCNT) return false;
  earn(-coins);
  return true;
}

}  // namespace main_game
