/*
 * Decides which nodes follow a touch. The walk in begin collects claimants; move and end go to
 * those alone. After an exclusive claim only viewports around the claimant are still asked, so
 * that one of them can take over later through keepFor. Entries may be emptied while a stroke
 * runs, so each is tested before use.
 */
#include "engine/touch_router.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// Hidden nodes take nothing, and neither does what a viewport has clipped away.
bool canBeTouched(const Node& node, Vec2 point) {
  for (const Node* each = &node; each; each = each->parent()) {
    if (each->isViewport() && !each->containsWindowPoint(point)) return false;
  }
  return !node.isRemoved() && node.isShown();
}

bool isInViewport(const Node& node) {
  for (const Node* each = &node; each; each = each->parent()) {
    if (each->isViewport()) return true;
  }
  return false;
}

bool isWithin(const Node* node, const Node& ancestor) {
  while (node && node != &ancestor) node = node->parent();
  return node != nullptr;
}

}  // namespace

void TouchRouter::begin(Vec2 point) {
  cancel();
  std::vector<Node*> nodes;
  root_.collect(nodes);
  std::ranges::reverse(nodes);

  const Node* keeper = nullptr;
  bool covered = false;
  for (Node* each : nodes) {
    Node& node = *each;
    if (keeper && !(node.isViewport() && isWithin(keeper, node))) continue;
    // A covering node shuts out only what lies in a viewport; nodes outside one are still asked.
    if (!canBeTouched(node, point) || (covered && isInViewport(node))) continue;
    covered = covered || (node.coversViewports() && node.containsWindowPoint(point));
    const Claim claim = node.touchBegan(point);
    if (claim != Claim::none) claimants_.emplace_back(&node);
    if (claim == Claim::exclusive) keeper = &node;
  }
}

void TouchRouter::move(Vec2 point) {
  // By index, because a claimant may take the touch from the others.
  for (std::size_t i = 0; i < claimants_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    if (Node* node = claimants_[i].get()) node->touchMoved(point);
  }
}

void TouchRouter::end(Vec2 point) {
  // The list is emptied before anyone is told, so a callback that cancels the touch finds no
  // claimants left to cancel.
  for (const auto& node : std::exchange(claimants_, {})) {
    if (!node) continue;
    if (node->isShown()) {
      node->touchEnded(point);
    } else {
      node->touchCancelled();
    }
  }
}

void TouchRouter::keepFor(const Node* keeper) {
  for (auto& claimant : claimants_) {
    // Emptied before the call, so a nested keepFor cannot cancel the same node twice.
    if (claimant && claimant.get() != keeper) std::exchange(claimant, {})->touchCancelled();
  }
  if (!keeper) claimants_.clear();
}

}  // namespace engine
