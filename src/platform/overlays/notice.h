// A line for the player that slides in at the top of the window and goes away by itself, or sooner
// when a newer line on its topic outdates it. It takes no input, and the game goes on beneath it.
#pragma once

#include <string>

#include "engine/node.h"

namespace platform {

class Notice : public engine::Node {
public:
  /// An empty topic is a topic of its own.
  Notice(const std::string& text, std::string topic);

  const std::string& topic() const { return topic_; }
  /// Slides away now, from wherever it is.
  void leave();

private:
  std::string topic_;
  engine::Sprite* board_;
  bool leaving_ = false;
};

}  // namespace platform
