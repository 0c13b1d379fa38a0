/*
 * Draws one target with its caption. The number lives in globals, where countOne lowers it, and
 * the icon keeps only the index.
 */
#include "main_game/target_icon.h"

#include <fmt/core.h>

#include "app/globals.h"
#include "app/layout.h"

namespace main_game {

using namespace app;
using namespace engine;

TargetIcon::TargetIcon(const std::string& pictureName, Vec2 position, int target, double textSize)
    : Sprite(pictureName), target_(target) {
  setPosition(position);
  label_ = addLabel(caption(), {.font = fonts::heading, .size = textSize, .outline = ink},
                    {0, center().y});
  // Anchored by its right end at the icon's left edge, so longer numbers grow outwards.
  label_->setAnchor({1, 0.5});
}

bool TargetIcon::isMet() const {
  // Exactly zero: counted past it, the target would read as unmet again.
  return globals.isHowManyQuantityMake[target_] == 0;
}

void TargetIcon::countOne() {
  --globals.isHowManyQuantityMake[target_];
  label_->setText(caption());
}

std::string TargetIcon::caption() const {
  return fmt::format("{} X", globals.isHowManyQuantityMake[target_]);
}

}  // namespace main_game
