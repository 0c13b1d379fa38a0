// The way the finger has gone that the blade has yet to follow. A mouse may report many moves, or a
// whole stroke, between two steps, while the blade sweeps one straight leg a step. Owned by Blade.
#pragma once

#include <deque>
#include <optional>

#include "engine/geometry.h"

namespace box_cutter {

struct Leg {
  engine::Vec2 from;
  engine::Vec2 to;
};

class FingerPath {
public:
  void startAt(engine::Vec2 point) { end_ = point; }
  void extendTo(engine::Vec2 point);
  /// The next move is not joined to the last.
  void clear();

  /// As many of the waiting moves as make one straight line; a corner waits for the next step.
  std::optional<Leg> takeLeg();

private:
  bool continuesStraight(std::size_t next) const;

  std::deque<Leg> moves_;
  std::optional<engine::Vec2> end_;
};

}  // namespace box_cutter
