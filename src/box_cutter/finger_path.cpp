/*
 * Stores the finger's moves as legs and merges them again into longer straight ones, so that the
 * blade catches up in few steps without cutting corners.
 */
#include "box_cutter/finger_path.h"

#include <algorithm>

#include "box_cutter/rules.h"

namespace box_cutter {

using engine::Vec2;

namespace {

/// Less than the blade's radius, so that a leg still covers every point that it stands for.
constexpr double straightEnough = 8;
static_assert(straightEnough < bladeRadius);

double distanceFrom(const Leg& leg, Vec2 point) {
  const Vec2 along = leg.to - leg.from;
  const Vec2 offset = point - leg.from;
  const double squared = along.x * along.x + along.y * along.y;
  // The share is how far along the leg the nearest point lies. A leg of no length would divide by
  // zero, so its start is used.
  const double share = squared == 0 ? 0 : (offset.x * along.x + offset.y * along.y) / squared;
  return (offset - along * std::clamp(share, 0.0, 1.0)).length();
}

}  // namespace

void FingerPath::extendTo(Vec2 point) {
  moves_.push_back({end_.value_or(point), point});
  end_ = point;
}

void FingerPath::clear() {
  moves_.clear();
  end_.reset();
}

std::optional<Leg> FingerPath::takeLeg() {
  if (moves_.empty()) return std::nullopt;
  std::size_t count = 1;
  while (count < moves_.size() && continuesStraight(count)) ++count;
  const Leg leg{moves_.front().from, moves_[count - 1].to};
  moves_.erase(moves_.begin(), moves_.begin() + count);
  return leg;
}

// Tests every earlier end against the merged leg, so small bends cannot add up. For moves through
// (0,0), (20,0) and (20,30), the corner lies about 16.6 from the merged leg, over 8, so the second
// move waits.
bool FingerPath::continuesStraight(std::size_t next) const {
  const Leg whole{moves_.front().from, moves_[next].to};
  return moves_[next].from == moves_[next - 1].to &&
         std::all_of(moves_.begin(), moves_.begin() + next, [&](const Leg& move) {
           return distanceFrom(whole, move.to) <= straightEnough;
         });
}

}  // namespace box_cutter
