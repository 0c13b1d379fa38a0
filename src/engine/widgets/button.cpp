#include "engine/widgets/button.h"

namespace engine {

Button::Button(const std::string& pictureName, Vec2 position, Callback onClick)
    : Sprite(pictureName), onClick_(std::move(onClick)) {
  setPosition(position);
}

Claim Button::touchBegan(Vec2 point) {
  return enabled_ && containsWindowPoint(point) ? Claim::exclusive : Claim::none;
}

void Button::touchEnded(Vec2 point) {
  if (onClick_ && containsWindowPoint(point)) onClick_(*this);
}

}  // namespace engine
