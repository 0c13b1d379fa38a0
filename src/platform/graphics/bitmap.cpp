#include "platform/graphics/bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/graphics/sdl_support.h"

namespace platform::drawing {
namespace {

/// A weighted sum of pixels, with each colour weighted by its alpha too.
struct Mix {
  std::array<float, 4> sums{};

  void add(Pixel pixel, float weight) {
    const float alpha = pixel.a * weight;
    sums[0] += pixel.b * alpha;
    sums[1] += pixel.g * alpha;
    sums[2] += pixel.r * alpha;
    sums[3] += alpha;
  }
  void add(const Mix& other, float weight) {
    for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += other.sums[i] * weight;
  }
  Pixel pixel() const {
    if (sums[3] <= 0) return {};
    const auto byte = [](float value) {
      return static_cast<std::uint8_t>(std::min(value + 0.5F, 255.0F));
    };
    const float share = 1 / sums[3];
    return {byte(sums[0] * share), byte(sums[1] * share), byte(sums[2] * share), byte(sums[3])};
  }
};

/// Along one axis, how much of each new pixel the old ones cover.
struct Coverage {
  struct Share {
    int offset;  ///< Of the old pixel, from the start of its box.
    float weight;
  };

  Coverage(int start, int count, double scale) {
    constexpr double slack = 1e-6;
    first = static_cast<int>(std::floor(start * scale + slack));
    const int end = static_cast<int>(std::ceil((start + count) * scale - slack));
    for (int pixel = first; pixel < end; ++pixel) {
      const double from = std::max(pixel / scale - start, 0.0);
      const double to = std::min<double>((pixel + 1) / scale - start, count);
      auto& list = shares.emplace_back();
      for (int old = static_cast<int>(from); old < to; ++old) {
        const double overlap = std::min(old + 1.0, to) - std::max<double>(old, from);
        list.push_back({old, static_cast<float>(overlap * scale)});
      }
    }
  }
  int size() const { return static_cast<int>(shares.size()); }

  int first = 0;
  std::vector<std::vector<Share>> shares;
};

Bitmap copyOf(const SDL_Surface& surface, const SDL_Rect& box) {
  Bitmap copy(box);
  const auto* bytes = static_cast<const std::uint8_t*>(surface.pixels);
  SDL_ConvertPixels(box.w, box.h, surface.format->format,
                    bytes + box.y * surface.pitch + box.x * surface.format->BytesPerPixel,
                    surface.pitch, pixelFormat, copy.pixels.data(), box.w * sizeof(Pixel));
  return copy;
}

}  // namespace

bool Bitmap::opaque() const {
  return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Bitmap inkOf(SDL_Surface& surface) {
  const Uint32 format = surface.format->format;
  if (format == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(&surface))
    return copyOf(surface, {0, 0, surface.w, surface.h});
  if (format != SDL_PIXELFORMAT_RGBA32 && format != SDL_PIXELFORMAT_BGRA32) {
    const Owned<SDL_Surface> converted(SDL_ConvertSurfaceFormat(&surface, pixelFormat, 0));
    if (!converted) fail("cannot convert a picture");
    return inkOf(*converted);
  }

  SDL_Rect ink{};
  for (int y = 0; y < surface.h; ++y) {
    const Pixel* row = static_cast<const Pixel*>(surface.pixels) + y * surface.pitch / 4;
    int left = 0;
    int right = surface.w;
    while (left < right && row[left].a == 0) ++left;
    while (left < right && row[right - 1].a == 0) --right;
    const SDL_Rect line{left, y, right - left, 1};
    if (line.w > 0) SDL_UnionRect(&ink, &line, &ink);
  }
  return ink.w > 0 ? copyOf(surface, ink) : Bitmap();
}

Bitmap shrunk(const Bitmap& source, engine::Vec2 scale) {
  if (source.empty() || scale == engine::Vec2{1, 1}) return source;
  const Coverage columns(source.box.x, source.box.w, scale.x);
  const Coverage rows(source.box.y, source.box.h, scale.y);
  Bitmap result({columns.first, rows.first, columns.size(), rows.size()});
  Pixel* out = result.pixels.data();
  std::vector<Mix> line(source.box.w);
  for (const auto& row : rows.shares) {
    std::ranges::fill(line, Mix{});
    for (const auto [y, weight] : row) {
      const Pixel* in = &source.pixels[y * source.box.w];
      for (Mix& mix : line) mix.add(*in++, weight);
    }
    for (const auto& column : columns.shares) {
      Mix mix;
      for (const auto [x, weight] : column) mix.add(line[x], weight);
      *out++ = mix.pixel();
    }
  }
  return result;
}

Bitmap bordered(const Bitmap& source, const SDL_Rect* limits) {
  if (source.empty()) return {};
  const SDL_Rect& ink = source.box;
  SDL_Rect box{ink.x - 1, ink.y - 1, ink.w + 2, ink.h + 2};
  if (limits != nullptr) SDL_IntersectRect(&box, limits, &box);
  Bitmap result(box);
  for (int y = ink.y; y < ink.y + ink.h; ++y)
    std::copy_n(&source.at(ink.x, y), ink.w, &result.at(ink.x, y));

  for (int y = box.y; y < box.y + box.h; ++y) {
    for (int x = box.x; x < box.x + box.w; ++x) {
      Pixel& pixel = result.at(x, y);
      if (pixel.a != 0) continue;
      Pixel strongest;
      for (int v = std::max(y - 1, ink.y); v < std::min(y + 2, ink.y + ink.h); ++v)
        for (int u = std::max(x - 1, ink.x); u < std::min(x + 2, ink.x + ink.w); ++u)
          if (source.at(u, v).a > strongest.a) strongest = source.at(u, v);
      pixel = {strongest.b, strongest.g, strongest.r, 0};
    }
  }
  return result;
}

}  // namespace platform::drawing
