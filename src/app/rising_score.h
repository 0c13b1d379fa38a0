// The "+n" that rises from where something was earned, in the main game and the duel.
#pragma once

#include "engine/node.h"

namespace app {

/// A small one, at once: for a slice.
void addSliceScore(engine::Node& screen, engine::Vec2 point, int amount);
/// A large one, after a moment: for a whole pizza.
void addPizzaScore(engine::Node& screen, engine::Vec2 point, int amount);

}  // namespace app
