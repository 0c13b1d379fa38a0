// The 3-2-1-GO before a level.
#pragma once

#include <functional>

#include "engine/node.h"

namespace slice_rush {

/// Plays it over a dimmed board, and calls `start` as the dimmer lifts. It leaves nothing behind.
void addCountdown(engine::Node& board, std::function<void()> start);

}  // namespace slice_rush
