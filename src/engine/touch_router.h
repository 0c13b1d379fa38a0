// Offers a beginning touch to a scene's nodes, topmost first, and sends the rest of the stroke to
// those that claimed it. Owned by the scene. There is one finger; points are in the window's space.
#pragma once

#include <vector>

#include "engine/node.h"

namespace engine {

class TouchRouter {
public:
  explicit TouchRouter(Node& root) : root_(root) {}

  void begin(Vec2 point);
  void move(Vec2 point);
  void end(Vec2 point);
  /// Forgets the touch, leaving nothing pressed or claimed.
  void cancel() { keepFor(nullptr); }
  /// Cancels the touch for every claimant but one, as when a press turns into a drag.
  void keepFor(const Node* keeper);

private:
  Node& root_;
  std::vector<NodeRef<Node>> claimants_;
};

}  // namespace engine
