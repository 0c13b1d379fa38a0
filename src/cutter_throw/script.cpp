/*
 * Turns legs into engine actions and runs them on a node.
 */
#include "cutter_throw/script.h"

#include "engine/actions.h"
#include "engine/node.h"

namespace cutter_throw {

using namespace engine;

namespace {

std::vector<ActionPtr> movesOf(const std::vector<Leg>& legs) {
  std::vector<ActionPtr> moves;
  moves.reserve(legs.size());
  for (const Leg& leg : legs) {
    moves.push_back(leg.relative ? moveBy(leg.time, leg.point) : moveTo(leg.time, leg.point));
  }
  return moves;
}

}  // namespace

void startScript(Node& node, const Script& script) {
  // The spin is an action of its own and runs beside the moves.
  if (script.spins) startSpin(node, 5);
  std::vector<ActionPtr> moves = movesOf(script.once);
  // The endless loop goes last, since nothing after it in the sequence would ever run.
  moves.push_back(repeatForever(sequence(movesOf(script.loop))));
  node.run(sequence(std::move(moves)));
}

void startSpin(Node& node, Seconds period) {
  node.run(repeatForever(rotateBy(period, 720)));
}

}  // namespace cutter_throw
