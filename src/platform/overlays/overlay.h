// Something the platform shows over the game, which stands still meanwhile. It is the only child of
// a scene that Overlays owns.
#pragma once

#include "engine/graphics.h"
#include "engine/node.h"

namespace platform {

/// The window as the player sees it. Overlays are laid out in this space, where round is round.
inline constexpr engine::Vec2 seenSize{768, 1306};
inline constexpr engine::Vec2 seenToDesign{1, engine::designSize.y / seenSize.y};

/// What lies behind a dialog: the game, dimmed, if there is one.
inline constexpr engine::Color overlayShade{29, 10, 2};

/// League Spartan Bold, the lettering of the overlays' pictures.
inline constexpr const char* overlayFont = "Franklin Gothic Demi Regular.ttf";

/// What the keyboard can say to an overlay.
enum class Command { left, right, next, confirm, cancel };

class Overlay : public engine::Node {
public:
  Overlay() { setScale(seenToDesign); }

  virtual void obey(Command command) = 0;
  /// The pointer has moved, pressed or not. The point is in the window's space.
  virtual void hover(engine::Vec2 /*point*/) {}
  virtual bool hidesGame() const { return false; }

  /// Overlays takes it away when the step ends.
  bool isClosed() const { return closed_; }

protected:
  void close() { closed_ = true; }

private:
  bool closed_ = false;
};

}  // namespace platform
