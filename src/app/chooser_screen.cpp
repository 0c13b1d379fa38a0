/*
 * Lays out nine numbered cards in a three-by-three grid, and at the end of a touch hands the
 * number of the card under it to the subclass's choose().
 */
#include "app/chooser_screen.h"

#include <array>

namespace app {

using namespace engine;

namespace {

constexpr int designCount = 9;
constexpr std::array cardColumns{176.0, 387.0, 597.0};
constexpr std::array cardRows{750.0, 500.0, 250.0};

}  // namespace

ChooserScreen::ChooserScreen(Gate gate, const Pictures& pictures) : Screen(gate) {
  addBackground(pictures.background);
  backButton_ = addPicture("BackButton.png", {38, 979}, upright);

  for (const std::string& design : numbered(pictures.designs, 1, designCount)) {
    // The count before the push is the card's index from 0: design 5 has i = 4, so column 1 and
    // row 1, at {387, 500}.
    const std::size_t i = cards_.size();
    Sprite* card = addPicture(pictures.card, {cardColumns[i % 3], cardRows[i / 3]}, upright);
    card->addLabel(std::to_string(i + 1), {fonts::rounded, 20}, {78, 204});
    card->addPicture(design, {88, 125});
    cards_.push_back(card);
  }
}

void ChooserScreen::onTouchesEnded(Vec2 touchPoint) {
  if (backButton_->contains(touchPoint)) {
    press(*backButton_, {.scale = upright, .time = 0.1, .inputOff = false}, [this] { popScene(); });
    return;
  }
  for (int design = 1; design <= designCount; ++design) {
    if (!cards_[design - 1]->contains(touchPoint)) continue;
    playTapSound();
    // Unlike the back button, a card skips press(), so the choice acts at once.
    choose(design);
    popScene();
    return;
  }
}

}  // namespace app
