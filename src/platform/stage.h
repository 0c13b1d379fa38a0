// What the window holds, without the window: the game with the overlays above it. It decides which
// of them runs, is drawn and gets each of SDL's events. The main loop owns it.
#pragma once

#include "engine/director.h"
#include "platform/overlays/overlays.h"
#include "platform/window_size.h"

union SDL_Event;

namespace platform {

class Stage {
public:
  Stage(engine::Director& director, Overlays& overlays)
      : director_(director), overlays_(overlays) {}

  /// The game is shown in the middle of the window, at its own shape; see gameFrame().
  void handle(const SDL_Event& event, WindowSize window);
  void step();
  void render(engine::Canvas& canvas);

  /// The window is minimised: there is nothing to step or draw until an event brings it back.
  bool isInBackground() const { return inBackground_; }
  bool isOver() const { return windowClosed_ || overlays_.playerHasQuit(); }
  bool wantsText() const { return !overlays_.current() && director_.wantsText(); }

private:
  void handleWindow(int change);
  void handleForGame(const SDL_Event& event);
  void handleForOverlay(const SDL_Event& event, Overlay& overlay);

  engine::Director& director_;
  Overlays& overlays_;
  engine::Vec2 pointer_ = engine::windowCenter;
  bool pointerOnGame_ = true;
  bool inBackground_ = false;
  bool windowClosed_ = false;
};

}  // namespace platform
