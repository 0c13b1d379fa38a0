/*
 * Draws a button with its price tag and keeps whether it is armed; paying, and what arming does,
 * are up to the caller. addHint must come before setHintVisible, which uses the two pictures it
 * makes.
 */
#include "main_game/tool.h"

#include "app/layout.h"
#include "engine/label.h"

namespace main_game {

using namespace app;
using namespace engine;

Tool::Tool(const Design& design)
    : Sprite(design.picture), price_(design.price), hintSeen_(design.hintSeen) {
  setPosition(design.position);
  // Beneath the tool at -1, so that the overlap is hidden behind it.
  Sprite* tag =
      addPicture("XQ_ToolPrice.png", {size().x - design.tagOverlap, center().y}, plain, -1);
  tag->setAnchor({0, 0.5});
  tag->addLabel(std::to_string(price_), {.font = fonts::score, .size = 30, .outline = ink},
                {tag->size().x - 35, tag->center().y})
      ->setAnchor({1, 0.5});
}

void Tool::addHint(const std::string& textPicture, Vec2 position, Vec2 anchor,
                   const std::string& dimmerPicture, int dimmerOpacity) {
  hintText_ = addPicture(textPicture, position);
  hintText_->setAnchor(anchor);
  // The dimmer hangs on the parent, so the tool must already have been added to one.
  dimmer_ = parent()->addPicture(dimmerPicture, windowCenter, plain, 5);
  dimmer_->setOpacity(dimmerOpacity);
  setHintVisible(false);
}

bool Tool::takeFirstUse() {
  if (hintSeen_.read()) return false;
  hintSeen_.write(true);
  return true;
}

void Tool::setHintVisible(bool visible) {
  hintText_->setVisible(visible);
  dimmer_->setVisible(visible);
}

void Tool::setArmed(bool armed) {
  armed_ = armed;
  setOpacity(armed ? 180 : 255);
}

}  // namespace main_game
