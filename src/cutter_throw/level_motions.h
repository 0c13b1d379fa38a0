// How the pizzas and bombs of each level of the cutter throw move.
#pragma once

#include "cutter_throw/script.h"

namespace cutter_throw {

/// Scripts in the order of the level's layout. What comes after the last script stands still.
struct LevelMotions {
  std::vector<Script> pizzas = {};
  std::vector<Script> bombs = {};
};

LevelMotions motionsOf(int level);

}  // namespace cutter_throw
