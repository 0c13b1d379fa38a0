// The root of a tree of nodes: steps it, draws it and routes input through it. The director owns
// the game's scenes; the platform keeps scenes of its own for its overlays and notices.
#pragma once

#include <functional>

#include "engine/node.h"
#include "engine/touch_router.h"

namespace engine {

class Scene final : public Node {
public:
  Scene();

  /// Runs actions, per-frame callbacks, timers and physics, in that order.
  void step();
  void render(Canvas& canvas);

  TouchRouter& touches() { return touches_; }
  /// Reaches every node, topmost first.
  void sendKey(KeyCode key);
  void sendText(std::string_view utf8);
  void sendWheel(Vec2 point, double notchesUp);
  bool wantsText();

  /// True once the scene has asked to be replaced or popped.
  bool isLeaving() const { return leaving_; }

private:
  friend class Director;
  friend class Node;

  void destroyAfterStep(std::unique_ptr<Node> node);
  void advanceActions();
  void fireTimers(bool perFrame);
  void forEachTopmostFirst(const std::function<void(Node&)>& visit);

  TouchRouter touches_{*this};
  bool leaving_ = false;
  /// The input switch when a scene was pushed over this one, which it gets back when uncovered.
  bool inputWhenCovered_ = true;
  std::vector<std::unique_ptr<Node>> removedNodes_;

  // The work of the step in progress, fixed when it starts; kept to save allocations.
  std::vector<Node*> nodes_;
  std::vector<std::shared_ptr<RunningAction>> runningActions_;
  std::vector<Timers::Due> dueTimers_;
};

using ScenePtr = std::unique_ptr<Scene>;
using SceneFactory = std::function<ScenePtr()>;

}  // namespace engine
