// The launcher that sweeps along the bottom, and the copies of it that are in flight. A member of
// the play area, which owns the nodes.
#pragma once

#include "engine/physics/shape_file.h"
#include "engine/sprite.h"

namespace cutter_throw {

class Cutters {
public:
  void addLauncher(engine::Node& screen, int design, const engine::ShapeFile& shapes);

  /// Sends a cutter straight up from where the launcher is.
  void throwOne();
  bool isInFlight(const engine::Node& node) const;
  bool anyOverlaps(const engine::Node& sibling) const;
  void removeAllInFlight();

private:
  engine::Sprite* launcher_ = nullptr;
  std::vector<engine::NodeRef<engine::Node>> thrownCutters_;
};

}  // namespace cutter_throw
