#include "platform/window.h"

#include <stdexcept>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/asset_error.h"
#include "platform/quiet_stderr.h"

namespace platform {

namespace {

/// Set for good once a display has opened. Until then a failure is told on standard error alone.
bool displayWasOpened = false;

/// With no display SDL settles for a driver that shows nothing, which only suits those who ask.
bool fellBackToNothing() {
  const std::string driver = SDL_GetCurrentVideoDriver();
  const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return (driver == "offscreen" || driver == "dummy") && !(wanted && *wanted);
}

}  // namespace

Display::Display() {
  SDL_SetHint(SDL_HINT_APP_NAME, "Cindrelmo");
  // The first finger acts as the left button; the game has no use for a second.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // A small window among others has no business switching these off.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");

  const QuietStderr quiet;
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || fellBackToNothing()) {
    SDL_Quit();
    throw std::runtime_error("there is no display to open a window on");
  }
  displayWasOpened = true;
}

Display::~Display() {
  SDL_Quit();
}

WindowSize Display::room() const {
  SDL_Rect bounds{};
  if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) return {1280, 720};
  return {bounds.w, bounds.h};
}

void showFailure(const std::string& text) {
  if (!displayWasOpened) return;
  const QuietStderr quiet;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Cindrelmo", text.c_str(), nullptr);
}

Window::Window(WindowSize size, const std::filesystem::path& iconFile)
    : handle_(SDL_CreateWindow("Cindrelmo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.width, size.height,
                               SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
              SDL_DestroyWindow) {
  if (!handle_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(handle(), shortestWindowSide, shortestWindowSide);

  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> icon(IMG_Load(iconFile.c_str()),
                                                                  SDL_FreeSurface);
  if (!icon) throw engine::AssetError(iconFile.filename(), IMG_GetError());
  SDL_SetWindowIcon(handle(), icon.get());
}

WindowSize Window::size() const {
  WindowSize size;
  SDL_GetWindowSize(handle(), &size.width, &size.height);
  return size;
}

void Window::show() {
  SDL_ShowWindow(handle());
}

}  // namespace platform
