// Points, boxes and affine transforms. Units are design units, y points up, and angles are degrees,
// clockwise. Doubles throughout, so that a node comes back from the parking point unharmed.
#pragma once

#include <vector>

namespace engine {

struct Vec2 {
  double x = 0;
  double y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
  /// Axis by axis, as when applying a scale.
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr bool operator==(const Vec2&) const = default;

  double length() const;
  /// Turned clockwise about the origin.
  Vec2 rotated(double degrees) const;
};

/// Exact at both ends.
constexpr double lerp(double from, double to, double t) {
  return t == 1 ? to : from + (to - from) * t;
}

constexpr Vec2 lerp(Vec2 from, Vec2 to, double t) {
  return {lerp(from.x, to.x, t), lerp(from.y, to.y, t)};
}

double toRadians(double degrees);
double toDegrees(double radians);

/// An upright box, given by its lower-left corner. Edges count as inside.
struct Rect {
  Vec2 origin;
  Vec2 size;

  constexpr double left() const { return origin.x; }
  constexpr double right() const { return origin.x + size.x; }
  constexpr double bottom() const { return origin.y; }
  constexpr double top() const { return origin.y + size.y; }
  constexpr Vec2 center() const { return origin + size * 0.5; }

  /// A box without area holds nothing, so a button at scale 0 cannot be pressed.
  bool contains(Vec2 point) const;
  bool intersects(const Rect& other) const;
  /// The overlap; without area if there is none.
  Rect clippedTo(const Rect& other) const;
};

/// Maps (x, y) to origin + x * xAxis + y * yAxis.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  static constexpr Transform translation(Vec2 offset) { return {{1, 0}, {0, 1}, offset}; }
  static constexpr Transform scaling(Vec2 scale) { return {{scale.x, 0}, {0, scale.y}, {}}; }
  static Transform rotation(double degrees);

  constexpr Vec2 operator()(Vec2 point) const { return origin + direction(point); }
  /// Maps an offset, which the origin does not affect.
  constexpr Vec2 direction(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
  /// `inner` first, then this.
  constexpr Transform operator*(const Transform& inner) const {
    return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
  }

  /// The upright box around a mapped box.
  Rect bounds(const Rect& box) const;
  /// A transform that flattens has no inverse: everything then maps to the parking point.
  Transform inverse() const;
};

/// The part of the unit square that a clock's hand sweeps in `fraction` of a turn from twelve
/// o'clock, as triangles of three corners each.
std::vector<Vec2> clockSector(double fraction);

/// The window as every scene sees it, whatever its size in pixels. The platform stretches it over
/// the game's frame, the part of the real window that is not border.
inline constexpr Vec2 designSize{768, 1024};
inline constexpr Vec2 windowCenter = designSize * 0.5;

/// Where a node waits, far outside the window, while it is out of play.
inline constexpr Vec2 parkingPoint{1e8, 1e8};

}  // namespace engine
