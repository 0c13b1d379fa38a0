// A picture that keeps the touches that begin on it, and acts when one is released on it. Without
// an action it only shields what lies beneath, as the dimmer of a popup does.
#pragma once

#include <functional>

#include "engine/sprite.h"

namespace engine {

class Button : public Sprite {
public:
  using Callback = std::function<void(Button&)>;

  Button(const std::string& pictureName, Vec2 position, Callback action = nullptr);

  /// A disabled button takes no touches.
  void setEnabled(bool enabled) { enabled_ = enabled; }

  Callback onClick;

  Claim touchBegan(Vec2 point) override;
  void touchEnded(Vec2 point) override;

private:
  bool enabled_ = true;
};

}  // namespace engine
