// The reward for a target that is met: a box that rides away on the conveyor, and the points. Both
// are added to the play screen, and remove themselves.
#pragma once

#include "engine/node.h"

namespace box_cutter {

void sendPizzaBox(engine::Node& screen, engine::Vec2 cutPoint);
void addRisingPoints(engine::Node& screen, engine::Vec2 cutPoint, int points, bool doubled);

}  // namespace box_cutter
