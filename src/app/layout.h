// How the 768 x 1024 design space is fitted to a phone, and the lettering that all screens share.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics.h"

namespace app {

/// Design units to window units. The engine stretches the design space to any window, so both are 1
/// and a position is given just as it is designed.
inline constexpr double sx = engine::designSize.x / 768;
inline constexpr double sy = engine::designSize.y / 1024;
static_assert(sx == 1 && sy == 1);

/// Undoes the stretch of a tall window, for pictures and labels outside a tall layout.
inline constexpr double Scale_XY = 0.8;
/// Every device counts as a tall one.
inline constexpr bool isIphon5 = true;

// The two resting scales.
inline constexpr engine::Vec2 plain{sx, sy};
inline constexpr engine::Vec2 upright{sx, sy* Scale_XY};

/// Lifts and squeezes a whole screen, about the window's lower-left corner.
struct Layout {
  double lift = 0;
  double squeeze = 1;
  /// Makes a background cover the window all the same.
  double backgroundStretch = 1;
};

/// Round things are round in it, and it shows y from -145 to 1168.
inline constexpr Layout tallLayout = isIphon5 ? Layout{113 * sy, 0.78, 1.285} : Layout{};
/// Raises a top bar into the room that the tall layout gains.
inline constexpr engine::Vec2 topBarLift{0, 138};

namespace fonts {
inline constexpr auto heading = "BERLIN SANS FB DEMI.TTF";
inline constexpr auto score = "Franklin Gothic Demi Regular.ttf";
inline constexpr auto points = "Big_Bottom_Typeface_Normal.ttf";
// These two have Latin, Greek and Cyrillic, for the player's name: the name field takes only what
// both of them can draw.
inline constexpr auto rounded = "GOTHICB.TTF";
inline constexpr auto name = "ebrimabd.ttf";
}  // namespace fonts

/// The dark brown that all the art is outlined in; also for TextStyle::outline.
inline constexpr engine::Color ink{0x3b, 0x1d, 0x12};

/// The names of a family of pictures: `pattern` with each number for its {}, up or down.
std::vector<std::string> numbered(const std::string& pattern, int first, int last);

}  // namespace app
