// Something a node does over time. The node that runs an action owns it, so an animation dies with
// its node. The ready-made actions are in actions.h.
#pragma once

#include <memory>
#include <optional>

#include "engine/time.h"

namespace engine {

class Node;
struct RunningAction;

class Action {
public:
  virtual ~Action() = default;

  /// Plays `time` more of the action. Once it is over, gives the part of `time` that it did not
  /// need, and is ready to play again from its start.
  virtual std::optional<Seconds> advance(RunningAction& run, Seconds time) = 0;
};

using ActionPtr = std::unique_ptr<Action>;

/// One call of Node::run. Shared with the step in progress, because a callback within the action
/// may stop it.
struct RunningAction {
  Node& node;
  ActionPtr action;
  bool stopped = false;
};

}  // namespace engine
