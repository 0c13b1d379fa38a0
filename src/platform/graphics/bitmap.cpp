/*
 * Converts pictures to one pixel format, trims them to their ink, scales them down and gives them
 * a border for filtering. Scaling works out once, for each axis, which old pixels each new one
 * covers and by how much; it then sums old rows into a line of mixes, and that line's columns into
 * new pixels. Boxes keep their place on the plane throughout, so a trimmed or scaled picture still
 * lies where it should relative to the origin.
 */
#include "platform/graphics/bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "platform/graphics/sdl_support.h"

namespace platform::drawing {
namespace {

/// A weighted sum of pixels, with each colour weighted by its alpha too. Every pixel of every
/// picture passes through here, so the four channels are worked on at once.
class Mix {
public:
  void add(Pixel pixel, float weight) {
    // The colours keep their places in the word until the end, which saves shifting them.
    const auto word = static_cast<int>(wordOf(pixel));
    // The fourth lane is 1, so after the multiplication it adds up alpha times weight, the very
    // sum that the colours are later divided by.
    const Integers colours = (word & Integers{0xFF, 0xFF00, 0xFF0000, 0}) | Integers{0, 0, 0, 1};
    sums_ += __builtin_convertvector(colours, Floats) * (pixel.a * weight);
  }
  void add(const Mix& other, float weight) { sums_ += other.sums_ * weight; }

  Pixel pixel() const {
    const float alpha = sums_[3];
    if (alpha <= 0) return {};
    // Brings green and red down from their places in the word, and divides by the summed alpha but
    // not by the weights. An opaque pixel of weight 0.5 beside a clear one therefore keeps its
    // colour and gets alpha 128.
    const Floats mean = sums_ * Floats{1, 0x1p-8, 0x1p-16, 0} * (1 / alpha);
    const auto colours = __builtin_convertvector(mean + 0.5F, Integers);
    return pixelOf(colours[0] | colours[1] << 8 | colours[2] << 16 |
                   static_cast<std::uint32_t>(std::min(alpha + 0.5F, 255.0F)) << 24);
  }

private:
  using Floats [[gnu::vector_size(16)]] = float;
  using Integers [[gnu::vector_size(16)]] = int;

  Floats sums_{};
};

/// Along one axis, how much of each new pixel the old ones cover.
struct Coverage {
  struct Share {
    int offset;  ///< Of the old pixel, from the start of its box.
    float weight;
  };

  // With start 3, count 4 and scale 0.5, the old pixels span 1.5 to 3.5, so the new ones are 1 to
  // 3. Pixel 2 takes offsets 1 and 2 at 0.5 each; pixels 1 and 3 take one offset each at 0.5, so
  // their weights sum to only a half and the edge fades.
  Coverage(int start, int count, double scale) {
    // Keeps a rounding error at a whole number from adding a new pixel that covers next to
    // nothing.
    constexpr double slack = 1e-6;
    first = static_cast<int>(std::floor(start * scale + slack));
    const int end = static_cast<int>(std::ceil((start + count) * scale - slack));
    for (int pixel = first; pixel < end; ++pixel) {
      const double from = std::max(pixel / scale - start, 0.0);
      const double to = std::min<double>((pixel + 1) / scale - start, count);
      for (int old = static_cast<int>(from); old < to; ++old) {
        const double overlap = std::min(old + 1.0, to) - std::max<double>(old, from);
        shares.push_back({old, static_cast<float>(overlap * scale)});
      }
      starts.push_back(shares.size());
    }
  }
  int size() const { return static_cast<int>(starts.size()) - 1; }
  std::span<const Share> sharesOf(int pixel) const {
    return {shares.data() + starts[pixel], shares.data() + starts[pixel + 1]};
  }

  int first = 0;
  std::vector<Share> shares;
  // The shares of pixel n run from starts[n] up to starts[n + 1], hence the leading 0 and one
  // entry more than there are pixels.
  std::vector<std::size_t> starts{0};
};

struct Stretch {
  int left;
  int right;
};

// A row without ink gives left equal to right.
Stretch inkIn(const Pixel* row, int width) {
  Stretch ink{0, width};
  while (ink.left < ink.right && row[ink.left].a == 0) ++ink.left;
  while (ink.left < ink.right && row[ink.right - 1].a == 0) --ink.right;
  return ink;
}

}  // namespace

bool Bitmap::opaque() const {
  // True for an empty bitmap as well.
  return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Bitmap copyOf(SDL_Surface& surface) {
  const Owned<SDL_Surface> converted(SDL_ConvertSurfaceFormat(&surface, pixelFormat, 0));
  if (!converted) fail("cannot convert a picture");
  Bitmap copy({0, 0, surface.w, surface.h});
  // The surface's rows may be padded to its pitch; this packs them tightly, as Bitmap::at expects.
  SDL_ConvertPixels(surface.w, surface.h, pixelFormat, converted->pixels, converted->pitch,
                    pixelFormat, copy.pixels.data(), surface.w * sizeof(Pixel));
  return copy;
}

Bitmap inkOf(Bitmap source) {
  const SDL_Rect& box = source.box;
  SDL_Rect ink{};
  for (int y = box.y; y < box.y + box.h; ++y) {
    const auto [left, right] = inkIn(&source.at(box.x, y), box.w);
    // SDL_UnionRect ignores an empty rectangle, so the first line with ink replaces the initial
    // one instead of stretching it to the origin.
    const SDL_Rect line{box.x + left, y, right - left, 1};
    if (line.w > 0) SDL_UnionRect(&ink, &line, &ink);
  }
  if (SDL_RectEquals(&ink, &box)) return source;

  // Packs the rows within the same buffer. Going from the top down, a row never lands on one that
  // is still to be moved, though it may overlap its own old place.
  for (int row = 0; row < ink.h; ++row)
    std::memmove(&source.pixels[row * ink.w], &source.at(ink.x, ink.y + row),
                 ink.w * sizeof(Pixel));
  source.pixels.resize(ink.w * ink.h);
  source.box = ink;
  return source;
}

Bitmap shrunk(const Bitmap& source, engine::Vec2 scale) {
  if (source.empty()) return {};
  return shrunk(
      source.box, [&](int y) { return &source.at(source.box.x, y); }, scale);
}

// An old row that straddles two new ones is asked for twice in a row: at scale 0.4 from the
// origin, row 2 spans 0.8 to 1.2 and counts towards both. A row's pointer is used only until the
// next call of rowAt.
Bitmap shrunk(const SDL_Rect& box, const std::function<const Pixel*(int y)>& rowAt,
              engine::Vec2 scale) {
  const Coverage columns(box.x, box.w, scale.x);
  const Coverage rows(box.y, box.h, scale.y);
  Bitmap result({columns.first, rows.first, columns.size(), rows.size()});
  std::vector<Mix> line(box.w);
  for (int y = 0; y < rows.size(); ++y) {
    // Starts inside out, so that the first row with ink sets both ends and a line without ink is
    // skipped, leaving its pixels transparent.
    Stretch inked{box.w, 0};
    for (const auto [offset, weight] : rows.sharesOf(y)) {
      const Pixel* in = rowAt(box.y + offset);
      const auto [left, right] = inkIn(in, box.w);
      for (int x = left; x < right; ++x) line[x].add(in[x], weight);
      if (left < right) inked = {std::min(inked.left, left), std::max(inked.right, right)};
    }
    if (inked.left >= inked.right) continue;

    Pixel* out = &result.pixels[y * columns.size()];
    const auto newColumn = [&](int old) { return (box.x + old) * scale.x - columns.first; };
    const int end = std::min<int>(std::ceil(newColumn(inked.right)), columns.size());
    for (int x = static_cast<int>(newColumn(inked.left)); x < end; ++x) {
      Mix mix;
      for (const auto [offset, weight] : columns.sharesOf(x)) mix.add(line[offset], weight);
      out[x] = mix.pixel();
    }
    // Only the inked stretch was written to, so clearing that much readies the line for the next
    // new row.
    std::fill(line.begin() + inked.left, line.begin() + inked.right, Mix{});
  }
  return result;
}

Bitmap bordered(const Bitmap& source, const SDL_Rect* limits) {
  if (source.empty()) return {};
  const SDL_Rect& ink = source.box;
  SDL_Rect box{ink.x - 1, ink.y - 1, ink.w + 2, ink.h + 2};
  // The limits must hold all the ink, since its rows are copied whole below.
  if (limits != nullptr) SDL_IntersectRect(&box, limits, &box);
  Bitmap result(box);
  for (int y = ink.y; y < ink.y + ink.h; ++y)
    std::copy_n(&source.at(ink.x, y), ink.w, &result.at(ink.x, y));

  // The strongest of the three pixels in each column around a row, with room to look to each side.
  constexpr int room = 2;
  std::vector<std::uint32_t> strongest(ink.w + 2 * room);
  for (int y = box.y; y < box.y + box.h; ++y) {
    // Beyond the top or bottom the nearest row stands in, which gives the border rows their
    // colours.
    const auto rowAt = [&](int v) {
      return &source.at(ink.x, std::clamp(v, ink.y, ink.y + ink.h - 1));
    };
    const Pixel* above = rowAt(y - 1);
    const Pixel* level = rowAt(y);
    const Pixel* below = rowAt(y + 1);
    for (int x = 0; x < ink.w; ++x)
      strongest[room + x] = std::max({wordOf(above[x]), wordOf(level[x]), wordOf(below[x])});

    // With a border on the left this is index 1, so column[-1] is still within the vector. The
    // spare entries are 0 and never win over ink.
    const std::uint32_t* column = &strongest[room + box.x - ink.x];
    for (Pixel& pixel : std::span(&result.at(box.x, y), box.w)) {
      // The greatest word belongs to the most opaque neighbour. Its alpha is masked off, so the
      // pixel takes on the colour but stays transparent.
      if (pixel.a == 0) pixel = pixelOf(std::max({column[-1], column[0], column[1]}) & 0xFFFFFF);
      ++column;
    }
  }
  return result;
}

}  // namespace platform::drawing
