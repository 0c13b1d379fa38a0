/*
 * Fills a plain box by splitting it along its diagonal into two triangles, which go to
 * drawTriangles with no picture.
 */
#include "engine/graphics.h"

#include <array>

namespace engine {

void Canvas::fillRect(const Rect& box, Color color) {
  const auto corner = [&](double x, double y) {
    return Vertex{box.origin + box.size * Vec2{x, y}, {}, color};
  };
  const std::array triangles{corner(0, 0), corner(1, 0), corner(1, 1),
                             corner(0, 0), corner(1, 1), corner(0, 1)};
  drawTriangles(nullptr, triangles, Blend::normal);
}

}  // namespace engine
