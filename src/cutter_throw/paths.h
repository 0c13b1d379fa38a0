// The words that the levels' motions are written in, and the paths that several levels share.
#pragma once

#include "cutter_throw/script.h"

namespace cutter_throw::paths {

constexpr Leg to(double x, double y, engine::Seconds time) {
  return {{x, y}, time};
}

constexpr Leg by(double x, double y, engine::Seconds time) {
  return {{x, y}, time, true};
}

constexpr Leg jump(double x, double y) {
  return to(x, y, 0);
}

constexpr Leg wait(engine::Seconds time) {
  return by(0, 0, time);
}

/// To and fro.
Script shuttle(Leg there, Leg back);
/// Sideways by `distance`, and back.
Script swing(double distance, engine::Seconds there, engine::Seconds back);
/// The script for each of several bombs, which set off after these waits.
std::vector<Script> staggered(const Script& script, const std::vector<engine::Seconds>& waits);
Script spinning(Script script);

// For all the pizzas of a level.
std::vector<Script> diamond();
std::vector<Script> ring();
std::vector<Script> square();
/// Four pizzas that rise and sink between y 850 and `bottom`.
std::vector<Script> lifts(double bottom);

// For bombs.
Script zigzag();
Script sixteen();
Script frame();
Script bar();
Script bottomSweep();
Script rowSweep(double y);

}  // namespace cutter_throw::paths
