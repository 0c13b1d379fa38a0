// The connection to the display, and the one window on it that stands for the phone. The desktop
// owns both, and they outlive everything that draws.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/window_size.h"

struct SDL_Window;

namespace platform {

class Display {
public:
  /// Throws std::runtime_error if there is none.
  Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  ~Display();

  /// What panels and docks leave free.
  WindowSize room() const;
};

/// A box with the game's name over `text`, which needs none of the game's files, and waits until
/// the player has closed it. Shown only once this process has opened a display, even if it has
/// closed it since; without one, or if the box cannot open, it returns at once.
void showFailure(const std::string& text);

class Window {
public:
  /// Hidden until shown, so that the player does not see it being set up.
  /// Throws AssetError if the icon is missing or malformed.
  Window(WindowSize size, const std::filesystem::path& iconFile);

  SDL_Window* handle() const { return handle_.get(); }
  WindowSize size() const;
  void show();

private:
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> handle_;
};

}  // namespace platform
