// A way into each screen and popup of the game, by the name of its class. Where a screen depends on
// the player's progress, it is built as it is late in the game, when it holds the most.
#pragma once

#include <string>
#include <vector>

#include "engine/scene.h"

namespace bench {

struct NamedScreen {
  std::string name;
  engine::SceneFactory build;
};

const std::vector<NamedScreen>& everyScreen();
/// Throws std::runtime_error if there is none.
const engine::SceneFactory& screenNamed(const std::string& name);

/// Gives the save and the globals what the screens expect. Call it once, after start-up.
void pretendLongPlay();

}  // namespace bench
