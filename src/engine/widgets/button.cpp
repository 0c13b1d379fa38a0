/*
 * Claims a touch exclusively if it begins on an enabled button, and checks both again on release,
 * so sliding off first does nothing.
 */
#include "engine/widgets/button.h"

namespace engine {

Button::Button(const std::string& pictureName, Vec2 position, Callback action)
    : Sprite(pictureName), onClick(std::move(action)) {
  setPosition(position);
}

Claim Button::touchBegan(Vec2 point) {
  return enabled_ && containsWindowPoint(point) ? Claim::exclusive : Claim::none;
}

void Button::touchEnded(Vec2 point) {
  if (enabled_ && onClick && containsWindowPoint(point)) onClick(*this);
}

}  // namespace engine
