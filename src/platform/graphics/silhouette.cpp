/*
 * Finds where a bitmap has ink, so that little of its empty area need be drawn, and how large a
 * disc around its middle is opaque. Runs of visible pixels are gathered row by row into islands,
 * each kept only as its extent in four directions, and the octagon these describe becomes a convex
 * outline. Coordinates count from the bitmap's own top left corner. Without a visible pixel there
 * are no islands.
 */
#include "platform/graphics/silhouette.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <span>

namespace platform::drawing {
namespace {

using engine::Vec2;

/// Islands that lie closer than this are not worth telling apart.
constexpr int narrowestStrait = 48;
/// Filtering spreads a pixel over half of each neighbour.
constexpr int spread = 1;

std::span<const Pixel> rowOf(const Bitmap& bitmap, int y) {
  return std::span(bitmap.pixels).subspan(y * bitmap.box.w, bitmap.box.w);
}

/// The extent of some ink along both axes and both diagonals.
struct Octagon {
  struct Range {
    int low = INT_MAX;
    int high = INT_MIN;

    void add(int from, int to) { *this = {std::min(low, from), std::max(high, to)}; }
    void add(const Range& other) { add(other.low, other.high); }
    // Overlapping ranges are near too. 0 to 10 is near 57 to 60 but not 58 to 60, as 58 is not
    // below 10 + 48.
    bool isNear(const Range& other) const {
      return low < other.high + narrowestStrait && other.low < high + narrowestStrait;
    }
  };

  Range x;
  Range y;
  Range sum;
  Range difference;

  static Octagon around(int left, int top, int right, int bottom) {
    return {
        {left, right}, {top, bottom}, {left + top, right + bottom}, {left - bottom, right - top}};
  }
  bool isNear(const Octagon& other) const { return x.isNear(other.x) && y.isNear(other.y); }
  void add(const Octagon& other) {
    x.add(other.x);
    y.add(other.y);
    sum.add(other.sum);
    difference.add(other.difference);
  }

  // Goes round in order, as the canvas draws the outline as a fan. On a plain box the slanted
  // sides have no length: 0 to 4 by 0 to 2 gives each corner twice, and dropping repeats leaves
  // four.
  std::vector<Vec2> corners() const {
    const auto at = [](int across, int down) { return Vec2{1.0 * across, 1.0 * down}; };
    std::vector<Vec2> corners{
        at(x.low, sum.low - x.low),          at(sum.low - y.low, y.low),
        at(difference.high + y.low, y.low),  at(x.high, x.high - difference.high),
        at(x.high, sum.high - x.high),       at(sum.high - y.high, y.high),
        at(difference.low + y.high, y.high), at(x.low, x.low - difference.low)};
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    if (corners.back() == corners.front()) corners.pop_back();
    return corners;
  }
};

// Ink that takes in an island grows and may come near others, so the search starts over. In the
// end no two islands in the list are near each other, and their outlines cannot overlap.
void addInk(std::vector<Octagon>& islands, Octagon ink) {
  for (;;) {
    const auto near = std::ranges::find_if(islands, [&](auto& other) { return ink.isNear(other); });
    if (near == islands.end()) return islands.push_back(ink);
    ink.add(*near);
    islands.erase(near);
  }
}

std::vector<Octagon> islandsOf(const Bitmap& bitmap) {
  const int width = bitmap.box.w;
  const int height = bitmap.box.h;
  std::vector<Octagon> islands;
  for (int y = 0; y < height; ++y) {
    const auto row = rowOf(bitmap, y);
    for (int x = 0; x < width; ++x) {
      const int first = x;
      while (x < width && row[x].a != 0) ++x;
      if (x == first) continue;
      // A single pixel at (5, 3) gives the box from (4, 2) to (7, 5), if the bitmap reaches that
      // far.
      addInk(islands,
             Octagon::around(std::max(first - spread, 0), std::max(y - spread, 0),
                             std::min(x + spread, width), std::min(y + 1 + spread, height)));
    }
  }
  return islands;
}

double solidRadiusOf(const Bitmap& bitmap) {
  const Vec2 middle{bitmap.box.w / 2.0, bitmap.box.h / 2.0};
  double radius = std::min(middle.x, middle.y);
  // Each row is followed both ways from the middle column; where it stops being opaque caps the
  // radius. A wholly opaque bitmap of 100 by 100 keeps 50 and returns 47.
  for (int y = 0; y < bitmap.box.h; ++y) {
    const auto row = rowOf(bitmap, y);
    const int x = bitmap.box.w / 2;
    // Stopping at radius - 1 also keeps both indices within the row.
    int reach = 0;
    while (reach < radius - 1 && row[x - reach].a == 255 && row[x + reach].a == 255) ++reach;
    if (reach < radius - 1)
      radius = std::min(radius, Vec2{1.0 * reach, y + 0.5 - middle.y}.length());
  }
  constexpr int margin = 2 + spread;  // The middle may lie between pixels.
  return std::max(radius - margin, 0.0);
}

}  // namespace

Silhouette Silhouette::of(const Bitmap& bitmap) {
  Silhouette silhouette{.solidRadius = solidRadiusOf(bitmap), .opaque = bitmap.opaque()};
  for (const Octagon& island : islandsOf(bitmap)) silhouette.islands.push_back(island.corners());
  return silhouette;
}

}  // namespace platform::drawing
