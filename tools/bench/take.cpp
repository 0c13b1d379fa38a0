/*
 * Writes a take as text, a header line and then one line a touch, reads it back in the same order,
 * and boils a scene down to one number for comparing runs.
 */
#include "bench/take.h"

#include <fstream>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/director.h"

namespace bench {

void Take::save(const std::filesystem::path& file) const {
  std::ofstream out(file);
  // Enough digits for each coordinate to read back as the very same double.
  out.precision(std::numeric_limits<double>::max_digits10);
  out << screen << ' ' << seed << ' ' << steps << ' ' << finalLook << '\n';
  for (const auto& [step, touch] : events)
    out << step << ' ' << touch.kind << ' ' << touch.point.x << ' ' << touch.point.y << '\n';
}

Take Take::load(const std::filesystem::path& file) {
  std::ifstream in(file);
  Take take;
  // Extraction stops at a blank, so a screen's name must not contain one.
  if (!(in >> take.screen >> take.seed >> take.steps >> take.finalLook))
    throw std::runtime_error("cannot read " + file.string());
  engine::Vec2 point;
  for (int step = 0, kind = 0; in >> step >> kind >> point.x >> point.y;)
    take.events.push_back({step, {static_cast<harness::Touch::Kind>(kind), point}});
  return take;
}

std::size_t lookOf(const engine::Director& director) {
  std::string look;
  for (const harness::Seen& seen : harness::View::of(director.runningScene()).nodes)
    look += fmt::format("{}{} {} {}\n", seen.image, seen.text, seen.center().x, seen.center().y);
  return std::hash<std::string>()(look);
}

}  // namespace bench
