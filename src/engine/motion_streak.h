// A ribbon that follows a point and thins away behind it, such as the trail of a finger. Its
// picture lies across the ribbon: left to right is one edge to the other.
#pragma once

#include <deque>

#include "engine/assets.h"
#include "engine/node.h"

namespace engine {

class MotionStreak : public Node {
public:
  struct Style {
    Seconds fadeTime;
    double minSegment;  ///< Shorter moves add nothing to the ribbon.
    double width;
    Color color;
    std::string picture;
  };

  explicit MotionStreak(Style style);

  /// Starts a new ribbon at the next point.
  void reset() { joints_.clear(); }
  /// The point is in the streak's own space, which is its parent's unless it is moved.
  void extendTo(Vec2 point);

  void draw(Canvas& canvas, const Transform& toWindow) override;

private:
  struct Joint {
    Vec2 point;
    double life;  ///< From 1 down to 0.
  };

  void age();

  Style style_;
  PicturePtr picture_;
  std::deque<Joint> joints_;
};

}  // namespace engine
