// A window that needs no display, for screenshots and tests. It outlives the SdlGraphics attached
// to it.
#pragma once

struct SDL_Window;

namespace platform {

class OffscreenWindow {
public:
  /// Starts SDL's video on its offscreen driver, unless it runs already. Throws std::runtime_error.
  OffscreenWindow(int width, int height);
  ~OffscreenWindow();
  OffscreenWindow(const OffscreenWindow&) = delete;
  OffscreenWindow& operator=(const OffscreenWindow&) = delete;

  SDL_Window* get() const { return window_; }

private:
  SDL_Window* window_ = nullptr;
};

}  // namespace platform
