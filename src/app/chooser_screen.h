// A screen of nine cards, one for each design that a game offers. It is pushed over the game, and
// pops itself after a choice, the back button or the back key.
#pragma once

#include "app/screen.h"

namespace app {

class ChooserScreen : public Screen {
protected:
  struct Pictures {
    std::string background;
    std::string card;
    std::string designs;  ///< With {} for the design's number.
  };

  ChooserScreen(Gate gate, const Pictures& pictures);

  /// `design` is 1 to 9.
  virtual void choose(int design) = 0;

private:
  void onTouchesEnded(engine::Vec2 touchPoint) override;
  void onKeyReleased() override { popScene(); }

  engine::Sprite* backButton_;
  std::vector<engine::Sprite*> cards_;
};

}  // namespace app
