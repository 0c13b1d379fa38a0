// A window-sized group of nodes, such as a sliding panel or a turning tray. Its position places its
// lower-left corner, while it turns and scales about its anchor.
#pragma once

#include "engine/node.h"

namespace engine {

class Layer : public Node {
public:
  Layer() { setSize(designSize); }

  Transform toParent() const override {
    return Transform::translation(anchorPoint()) * Node::toParent();
  }
};

}  // namespace engine
