// How one pizza or bomb moves: some legs once, and then a loop of legs for ever.
#pragma once

#include <vector>

#include "engine/geometry.h"
#include "engine/time.h"

namespace engine {
class Node;
}

namespace cutter_throw {

/// A straight move at even speed. One that takes no time is a jump, and one by nothing a wait.
struct Leg {
  engine::Vec2 point;
  engine::Seconds time = 0;
  /// The point is an offset from where the leg starts.
  bool relative = false;
};

struct Script {
  std::vector<Leg> once = {};
  std::vector<Leg> loop;
  bool spins = false;
};

void startScript(engine::Node& node, const Script& script);

/// Two turns every `period`, for ever.
void startSpin(engine::Node& node, engine::Seconds period);

}  // namespace cutter_throw
