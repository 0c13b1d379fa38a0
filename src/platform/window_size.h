// The window's size in the desktop's points, which on a high-density display are several pixels.
#pragma once

#include <algorithm>

namespace platform {

struct WindowSize {
  int width = 0;
  int height = 0;

  constexpr bool operator==(const WindowSize&) const = default;
};

inline constexpr int shortestWindowSide = 100;
inline constexpr int longestWindowSide = 8192;

/// The tallest window of 10:17 that fits the free part of a display, title bar included.
constexpr WindowSize tallestWindow(WindowSize room) {
  constexpr int titleBar = 48;
  const int unit =
      std::max(std::min(room.width / 10, (room.height - titleBar) / 17), shortestWindowSide / 10);
  return {10 * unit, 17 * unit};
}

}  // namespace platform
