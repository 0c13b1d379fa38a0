/*
 * Builds the count of slices left and a model wedge with three icons for each combination. The
 * wedges are laid out once, in the constructor; afterwards showSlicesLeft changes the count alone.
 */
#include "slice_rush/order_display.h"

#include <algorithm>

#include "app/layout.h"
#include "engine/actions.h"
#include "engine/sprite.h"
#include "slice_rush/pieces.h"

namespace slice_rush {

using namespace app;
using namespace engine;

namespace {

// Filled in the order of the combinations, so a lone one takes the place at y 699. A fourth has no
// place, and at() would throw.
constexpr std::array<Vec2, 3> combinationPlaces{{{654, 699}, {654, 825}, {654, 563}}};
constexpr std::array<Vec2, 3> iconPlaces{{{59, 56}, {39, 85}, {79, 87}}};

}  // namespace

std::string twoDigits(int number) {
  // A 7 becomes 07 and a 12 stays 12. Anything below zero shows as 00.
  return (number <= 9 ? "0" : "") + std::to_string(std::max(number, 0));
}

OrderDisplay::OrderDisplay(const Combinations& combinations, int slicesLeft) {
  Sprite* slicesLeftPanel = addPicture("SR_Score.png", {136, 787});
  slicesLeftLabel_ = slicesLeftPanel->addLabel(
      twoDigits(slicesLeft), {.font = fonts::rounded, .size = 40, .bold = true, .outline = ink},
      {85, 31});

  for (std::size_t place = 0; place < combinations.size(); ++place) {
    addPicture("SR_TargetRound.png", combinationPlaces.at(place));
    Sprite* slice = addPicture("SR_TargetCrustwedge.png", combinationPlaces.at(place));
    for (std::size_t icon = 0; icon < iconPlaces.size(); ++icon) {
      slice->addPicture(toppingPicture(combinations[place][icon]), iconPlaces[icon], plain * 0.7);
    }
  }
}

void OrderDisplay::showSlicesLeft(int slicesLeft) {
  slicesLeftLabel_->setText(twoDigits(slicesLeft));
  slicesLeftLabel_->run(sequence(scaleTo(0.1, plain * 1.5), scaleTo(0.1, plain)));
}

}  // namespace slice_rush
