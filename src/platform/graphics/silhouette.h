// The rough shape of a bitmap's ink, so that neither its empty parts nor what it hides need be
// painted. Points are in pixels from the bitmap's top left.
#pragma once

#include <vector>

#include "platform/graphics/bitmap.h"

namespace platform::drawing {

struct Silhouette {
  /// Convex polygons that hold all the ink and do not overlap: one for each island of it.
  std::vector<std::vector<engine::Vec2>> islands;
  /// Of the disc around the bitmap's middle in which nothing shows through.
  double solidRadius = 0;
  bool opaque = false;

  static Silhouette of(const Bitmap& bitmap);
};

}  // namespace platform::drawing
