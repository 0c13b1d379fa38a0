#include "platform/graphics/offscreen_window.h"

#include "platform/graphics/sdl_support.h"

namespace platform {
namespace {

// Video and OpenGL stay loaded until the program ends: unloading Mesa orphans its global caches,
// which LeakSanitizer would then report.
void startVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody polls for the quit event.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) drawing::fail("cannot start offscreen video");
  SDL_GL_LoadLibrary(nullptr);  // If this fails, the software renderer draws.
}

}  // namespace

OffscreenWindow::OffscreenWindow(int width, int height) {
  startVideo();
  window_ = SDL_CreateWindow("", 0, 0, width, height, 0);
  if (window_ == nullptr) drawing::fail("cannot open an offscreen window");
}

OffscreenWindow::~OffscreenWindow() {
  SDL_DestroyWindow(window_);
}

}  // namespace platform
