// What each level of the cutter throw holds before anything moves. Points are in the play area's
// space, and pizzas and bombs are numbered from 1.
#pragma once

#include <vector>

#include "engine/geometry.h"

namespace cutter_throw {

inline constexpr int levelCount = 50;

enum class SpinStopped { none, pizzaBomb, all };

struct BombPlace {
  /// A parked bomb is brought in by its motion.
  engine::Vec2 position = engine::parkingPoint;
  double scale = 1;
};

struct LevelLayout {
  std::vector<engine::Vec2> pizzaPositions;
  /// The pizza that takes every other of its kind with it; 0 for none.
  int pizzaBomb = 0;
  /// The pizzas that are given the pizza bomb's kind.
  std::vector<int> partners = {};
  SpinStopped spinStopped = SpinStopped::none;
  std::vector<BombPlace> bombs = {};
};

/// `level` is 1 to levelCount.
const LevelLayout& layoutOf(int level);
/// The levels that the table lays out, in order: 1 to levelCount when they agree.
std::vector<int> levelsLaidOut();

}  // namespace cutter_throw
