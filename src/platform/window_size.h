// The window's size in the desktop's points, which on a high-density display are several pixels,
// and the part of it that shows the game.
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

/// The phone's shape, which the game keeps in a window of any other.
inline constexpr int phoneWidth = 10;
inline constexpr int phoneHeight = 17;

/// The tallest window of 10:17 that fits the free part of a display, title bar included.
constexpr WindowSize tallestWindow(WindowSize room) {
  constexpr int titleBar = 48;
  const int unit =
      std::max(std::min(room.width / phoneWidth, (room.height - titleBar) / phoneHeight),
               shortestWindowSide / phoneWidth);
  return {phoneWidth * unit, phoneHeight * unit};
}

/// An upright box of points or pixels, from the top left.
struct Frame {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  constexpr bool operator==(const Frame&) const = default;
  constexpr bool contains(double atX, double atY) const {
    return atX >= x && atX < x + width && atY >= y && atY < y + height;
  }
};

/// Where the game is drawn in a window, in its points or in its pixels: 10:17, as large as fits,
/// and centred. The sides that are left over show a border.
constexpr Frame gameFrame(WindowSize window) {
  const int width = std::max(window.width, 1);
  const int height = std::max(window.height, 1);
  Frame frame;
  if (width * phoneHeight <= height * phoneWidth) {
    frame.width = width;
    frame.height = std::min(height, (width * phoneHeight + phoneWidth / 2) / phoneWidth);
  } else {
    frame.height = height;
    frame.width = std::min(width, (height * phoneWidth + phoneHeight / 2) / phoneHeight);
  }
  frame.x = (width - frame.width) / 2;
  frame.y = (height - frame.height) / 2;
  return frame;
}

}  // namespace platform
