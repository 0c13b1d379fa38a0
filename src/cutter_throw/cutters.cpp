/*
 * Sets a spinning launcher sweeping along the bottom and sends smaller copies of it straight up.
 * The copies become siblings of the launcher, and their own actions move and remove them. The list
 * of references lets the play area ask about those in flight without owning them. addLauncher has
 * to come before throwOne, which reads the launcher's place, parent and picture.
 */
#include "cutter_throw/cutters.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/layout.h"
#include "cutter_throw/bodies.h"
#include "cutter_throw/paths.h"
#include "cutter_throw/rules.h"
#include "engine/actions.h"

namespace cutter_throw {

using namespace engine;
using app::plain;

void Cutters::addLauncher(Node& screen, int design, const ShapeFile& shapes) {
  launcher_ = screen.addPicture(fmt::format("Pizza_Hit_Cutter_{}.png", design), {384, 170},
                                plain * 0.9, 10);
  // The outline is looked up under the first design's name whichever design is shown.
  Body& body = shapes.attach("Pizza_Hit_Cutter_1.png", *launcher_);
  body.affectedByGravity = false;
  body.masks = cutterMasks;

  using paths::to;
  startSpin(*launcher_, 4);
  // The second list starts and ends at the right, so it can repeat without a jump.
  startScript(*launcher_, {{to(sweepRight, 170, firstSweepTime)},
                           {to(sweepLeft, 170, sweepTime), to(sweepRight, 170, sweepTime)}});
}

void Cutters::throwOne() {
  const Vec2 start = launcher_->position();
  Sprite* cutter = launcher_->parent()->addPicture(launcher_->pictureName(), start, plain * 0.6);
  setFloatingCircle(*cutter, cutterRadius, cutterMasks);
  cutter->run(sequence(moveTo(flightTime, {start.x, flightTop}), removeSelf()));

  // A reference reads as empty once its cutter is gone, so clearing here keeps the list from
  // growing with every throw.
  std::erase_if(thrownCutters_, [](const auto& thrown) { return !thrown; });
  thrownCutters_.emplace_back(cutter);
}

bool Cutters::isInFlight(const Node& node) const {
  return std::ranges::any_of(thrownCutters_,
                             [&](const auto& cutter) { return cutter.get() == &node; });
}

bool Cutters::anyOverlaps(const Node& sibling) const {
  return std::ranges::any_of(
      thrownCutters_, [&](const auto& cutter) { return cutter && cutter->overlaps(sibling); });
}

void Cutters::removeAllInFlight() {
  for (const auto& cutter : thrownCutters_) {
    if (cutter) cutter->removeFromParent();
  }
}

}  // namespace cutter_throw
