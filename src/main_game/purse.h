// The player's coins as a play area shows them. Every change goes through here, and is saved at
// once. Owned by the play area.
#pragma once

#include "engine/label.h"
#include "engine/sprite.h"

namespace main_game {

class Purse : public engine::Sprite {
public:
  Purse();

  void earn(int coins);
  /// The two halves of earn: saving the coins, and showing them.
  static void deposit(int coins);
  void showBalance();
  /// False, and nothing is spent, if there are too few.
  bool spend(int coins);

private:
  engine::Label* label_;
};

}  // namespace main_game
