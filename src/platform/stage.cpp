/*
 * Routes input, steps and drawing between the game and the current overlay. An event goes through
 * window changes, the background check, the pointer update and the border check, in that order,
 * and then to the overlay if there is one, or else to the game. Both routes read the pointer
 * position stored on the way, so it must be updated before either runs.
 */
#include "platform/stage.h"

#include <optional>

#include <SDL_events.h>

namespace platform {

using engine::KeyCode;
using engine::Vec2;

namespace {

// SDL counts y down from the top, the game up from the bottom. In a frame at (100, 0), 400 wide
// and 800 high, the point (200, 200) lands at 0.25 of the design width and 0.75 of its height.
// Points outside the frame are not clamped.
Vec2 toDesignSpace(double x, double y, const Frame& frame) {
  return Vec2{(x - frame.x) / frame.width, 1 - (y - frame.y) / frame.height} * engine::designSize;
}

bool isLeftButton(const SDL_Event& event, SDL_EventType type) {
  return event.type == type && event.button.button == SDL_BUTTON_LEFT;
}

/// Like a phone's, the back key acts when it is let go.
bool isBackKey(const SDL_Event& event) {
  return event.type == SDL_KEYUP &&
         (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK);
}

std::optional<KeyCode> toGameKey(const SDL_Event& event) {
  // Must come before the test for SDL_KEYDOWN, which would drop the back key's release.
  if (isBackKey(event)) return KeyCode::back;
  if (event.type != SDL_KEYDOWN) return std::nullopt;
  const SDL_Keycode key = event.key.keysym.sym;
  if (key == SDLK_BACKSPACE) return KeyCode::backspace;
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return KeyCode::enter;
  return std::nullopt;
}

std::optional<Command> toCommand(const SDL_Event& event) {
  if (isBackKey(event)) return Command::cancel;
  // Repeats are dropped, so a held key gives one command; toGameKey() lets them through, so a held
  // Backspace reaches the game repeatedly.
  if (event.type != SDL_KEYDOWN || event.key.repeat) return std::nullopt;
  const SDL_Keycode key = event.key.keysym.sym;
  if (key == SDLK_LEFT) return Command::left;
  if (key == SDLK_RIGHT) return Command::right;
  if (key == SDLK_TAB) return Command::next;
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE) return Command::confirm;
  return std::nullopt;
}

}  // namespace

void Stage::handle(const SDL_Event& event, WindowSize window) {
  if (event.type == SDL_QUIT) windowClosed_ = true;
  if (event.type == SDL_WINDOWEVENT) handleWindow(event.window.event);
  // Stands after the two checks above, so that a minimised window can still be closed or brought
  // back.
  if (inBackground_) return;

  const Frame frame = gameFrame(window);
  const auto follow = [&](int x, int y) {
    pointer_ = toDesignSpace(x, y, frame);
    pointerOnGame_ = frame.contains(x, y);
  };
  if (event.type == SDL_MOUSEMOTION) follow(event.motion.x, event.motion.y);
  if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP)
    follow(event.button.x, event.button.y);
  // The border around the game is not the phone's screen. A touch begun on the game is still
  // followed across it, as it is beyond the window's edge.
  const bool onBorder =
      !pointerOnGame_ &&
      (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEWHEEL ||
       (event.type == SDL_MOUSEMOTION && !(event.motion.state & SDL_BUTTON_LMASK)));
  // A wheel event does not move the pointer here, so it is judged by where the mouse was last
  // seen.
  if (onBorder) return;

  if (Overlay* overlay = overlays_.current())
    handleForOverlay(event, *overlay);
  else
    handleForGame(event);
}

void Stage::step() {
  // The end of a touch that the game was following goes to the overlay.
  const bool covered = overlays_.current() != nullptr;
  if (covered) director_.cancelTouch();
  overlays_.step();
  // Uses the answer from before the overlays' step: if the overlay closes during it, the game
  // resumes only with the next step.
  if (!covered) director_.step();
}

void Stage::render(engine::Canvas& canvas) {
  const Overlay* overlay = overlays_.current();
  if (!overlay || !overlay->hidesGame()) director_.render(canvas);
  overlays_.render(canvas);
}

void Stage::handleWindow(int change) {
  if (change == SDL_WINDOWEVENT_MINIMIZED || change == SDL_WINDOWEVENT_HIDDEN) {
    inBackground_ = true;
    // Mouse events are dropped in the background, so a release there would go unseen and the touch
    // would never end.
    director_.cancelTouch();
    if (const Overlay* overlay = overlays_.current()) overlay->scene()->touches().cancel();
  } else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
             change == SDL_WINDOWEVENT_SHOWN) {
    inBackground_ = false;
  }
}

void Stage::handleForGame(const SDL_Event& event) {
  if (isLeftButton(event, SDL_MOUSEBUTTONDOWN))
    director_.touchBegan(pointer_);
  else if (isLeftButton(event, SDL_MOUSEBUTTONUP))
    director_.touchEnded(pointer_);
  else if (event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_LMASK))
    director_.touchMoved(pointer_);
  else if (event.type == SDL_MOUSEWHEEL)
    director_.wheelTurned(pointer_, event.wheel.preciseY);
  else if (event.type == SDL_TEXTINPUT)
    director_.textTyped(event.text.text);
  else if (const auto key = toGameKey(event))
    director_.keyReleased(*key);
}

// Motion arrives as hovering whether or not the button is held, and wheel turns and typed text are
// ignored.
void Stage::handleForOverlay(const SDL_Event& event, Overlay& overlay) {
  if (isLeftButton(event, SDL_MOUSEBUTTONDOWN))
    overlay.scene()->touches().begin(pointer_);
  else if (isLeftButton(event, SDL_MOUSEBUTTONUP))
    overlay.scene()->touches().end(pointer_);
  else if (event.type == SDL_MOUSEMOTION)
    overlay.hover(pointer_);
  else if (const auto command = toCommand(event))
    overlay.obey(*command);
}

}  // namespace platform
