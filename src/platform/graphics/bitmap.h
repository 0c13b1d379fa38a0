// Pixels on their way from a file or a font to a texture, and the filters they pass through.
#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

#include <SDL.h>

#include "engine/geometry.h"

namespace platform::drawing {

/// Not premultiplied, since the software renderer could not blend that.
struct Pixel {
  std::uint8_t b = 0;
  std::uint8_t g = 0;
  std::uint8_t r = 0;
  std::uint8_t a = 0;
};

inline constexpr SDL_PixelFormatEnum pixelFormat = SDL_PIXELFORMAT_BGRA32;

/// Alpha is its highest byte, so of two words the greater is the more opaque.
inline std::uint32_t wordOf(Pixel pixel) {
  return SDL_SwapLE32(std::bit_cast<std::uint32_t>(pixel));
}

inline Pixel pixelOf(std::uint32_t word) {
  return std::bit_cast<Pixel>(SDL_SwapLE32(word));
}

/// A box of pixels on an endless transparent plane whose y points down.
struct Bitmap {
  SDL_Rect box{};
  std::vector<Pixel> pixels;

  Bitmap() = default;
  explicit Bitmap(const SDL_Rect& area) : box(area), pixels(area.w * area.h) {}

  bool empty() const { return pixels.empty(); }
  bool opaque() const;
  Pixel& at(int x, int y) { return pixels[(y - box.y) * box.w + x - box.x]; }
  const Pixel& at(int x, int y) const { return pixels[(y - box.y) * box.w + x - box.x]; }
};

Bitmap copyOf(SDL_Surface& surface);

/// The smallest box that holds all the ink.
Bitmap inkOf(Bitmap source);

/// Scaled down about the origin: each new pixel is the mean of the area it covers, by alpha.
Bitmap shrunk(const Bitmap& source, engine::Vec2 scale);
/// The same for pixels that come row by row, from the top down.
Bitmap shrunk(const SDL_Rect& box, const std::function<const Pixel*(int y)>& rowAt,
              engine::Vec2 scale);

/// Ready for bilinear filtering: with a transparent border, except beyond `limits`, and with the
/// ink's colour spread into the transparent pixels beside it, so that no dark fringe shows.
Bitmap bordered(const Bitmap& source, const SDL_Rect* limits);

}  // namespace platform::drawing
