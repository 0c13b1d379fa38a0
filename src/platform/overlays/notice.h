// A line for the player that slides in at the top of the window and goes away by itself. It takes
// no input, and the game goes on beneath it.
#pragma once

#include <string>

#include "engine/node.h"

namespace platform {

class Notice : public engine::Node {
public:
  explicit Notice(const std::string& text);
};

}  // namespace platform
