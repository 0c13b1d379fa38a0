// Short ways from anywhere in the game to the running director and what it holds.
#pragma once

#include "engine/assets.h"
#include "engine/services.h"

namespace engine {

class Director;

Director& director();
Assets& assets();
Audio& audio();
Store& store();
Host& host();

/// From the game's shared generator; both ends included.
int randomInt(int low, int high);
/// From the game's shared generator; `high` itself is never drawn.
double randomReal(double low, double high);

}  // namespace engine
