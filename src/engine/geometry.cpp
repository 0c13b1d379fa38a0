/*
 * Does the arithmetic behind placing, hit-testing and clipping, and cuts the triangles for a
 * clock-style sweep. Vec2::rotated goes through Transform::rotation, and clockSector through
 * Vec2::rotated, so the clockwise sense is settled in one place. The functions keep no state.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

double toRadians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

double toDegrees(double radians) {
  return radians * 180 / std::numbers::pi;
}

double Vec2::length() const {
  return std::sqrt(x * x + y * y);
}

Vec2 Vec2::rotated(double degrees) const {
  return Transform::rotation(degrees)(*this);
}

bool Rect::contains(Vec2 point) const {
  return size.x > 0 && size.y > 0 && point.x >= left() && point.x <= right() &&
         point.y >= bottom() && point.y <= top();
}

bool Rect::intersects(const Rect& other) const {
  return left() <= other.right() && other.left() <= right() && bottom() <= other.top() &&
         other.bottom() <= top();
}

// Boxes that do not meet put high below low, and the clamp turns that into size 0: spans 0 to 10
// and 20 to 30 give low 20, high 10, width 0.
Rect Rect::clippedTo(const Rect& other) const {
  const Vec2 low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
  const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
  return {low, {std::max(0.0, high.x - low.x), std::max(0.0, high.y - low.y)}};
}

Transform Transform::rotation(double degrees) {
  if (degrees == 0) return {};
  const double sine = std::sin(toRadians(degrees));
  const double cosine = std::cos(toRadians(degrees));
  // With y up these signs turn clockwise: 90 degrees takes (0, 1) to (1, 0).
  return {{cosine, -sine}, {sine, cosine}, {}};
}

Rect Transform::bounds(const Rect& box) const {
  // Absolute values keep the size positive under mirroring. A 4 by 2 box turned 90 degrees becomes
  // 2 by 4.
  const Vec2 size{std::abs(xAxis.x) * box.size.x + std::abs(yAxis.x) * box.size.y,
                  std::abs(xAxis.y) * box.size.x + std::abs(yAxis.y) * box.size.y};
  return {(*this)(box.center()) - size * 0.5, size};
}

Transform Transform::inverse() const {
  const double determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
  if (determinant == 0) return {{}, {}, parkingPoint};
  Transform result{
      Vec2{yAxis.y, -xAxis.y} * (1 / determinant), Vec2{-yAxis.x, xAxis.x} * (1 / determinant), {}};
  // Needs the inverted axes above, since direction() reads them.
  result.origin = -result.direction(origin);
  return result;
}

std::vector<Vec2> clockSector(double fraction) {
  constexpr Vec2 middle{0.5, 0.5};
  const auto onEdge = [=](double degrees) {
    const Vec2 hand = Vec2{0, 1}.rotated(degrees);
    // Dividing by the larger component stretches the hand to the square's edge; at 45 degrees it
    // reaches the corner (1, 1).
    return middle + hand * (0.5 / std::max(std::abs(hand.x), std::abs(hand.y)));
  };
  // No triangle of an eighth of a turn reaches round a corner of the square.
  std::vector<Vec2> corners;
  const double end = 360 * fraction;
  // A fraction of 0.3 ends at 108 degrees and gives three triangles: 0 to 45, 45 to 90 and 90 to
  // 108. Zero gives none.
  for (int from = 0; from < end; from += 45) {
    corners.insert(corners.end(), {middle, onEdge(from), onEdge(std::min(from + 45.0, end))});
  }
  return corners;
}

}  // namespace engine
