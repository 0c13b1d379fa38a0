/*
 * Walks a tree of nodes to draw it, advance it by a step and pass input on. A step first lists the
 * nodes, due timers and running actions, then works through the lists, so callbacks may change the
 * tree meanwhile. Nodes given to destroyAfterStep live until a step ends, which keeps the raw
 * pointers in those lists valid. Input goes through a fresh list, reversed.
 */
#include "engine/scene.h"

#include <algorithm>

namespace engine {
namespace {

void drawTree(Node& node, Canvas& canvas, const Transform& parentToWindow) {
  if (!node.isVisible()) return;
  const Transform toWindow = parentToWindow * node.toParent();
  const auto& children = node.children();

  if (node.isViewport()) canvas.setClip(toWindow.bounds({{}, node.size()}));
  // Children with a negative z order are drawn beneath the node, the rest over it. One pass is
  // enough only while the list is sorted by z order.
  auto child = children.begin();
  for (; child != children.end() && (*child)->zOrder() < 0; ++child) {
    drawTree(**child, canvas, toWindow);
  }
  node.draw(canvas, toWindow);
  for (; child != children.end(); ++child) drawTree(**child, canvas, toWindow);
  if (node.isViewport()) canvas.setClip(std::nullopt);
}

}  // namespace

Scene::Scene() {
  enterScene(this);
}

void Scene::step() {
  // Whatever a callback adds or starts from here on waits for the next step.
  nodes_.clear();
  collect(nodes_);
  dueTimers_.clear();
  for (Node* node : nodes_) {
    node->timers_.countDown(dueTimers_);
    runningActions_.insert(runningActions_.end(), node->actions_.begin(), node->actions_.end());
  }
  // Request numbers run across all nodes, so timers fire in the order they were asked for, not in
  // tree order.
  std::ranges::sort(dueTimers_, {}, &Timers::Due::request);

  advanceActions();
  fireTimers(true);
  fireTimers(false);
  for (Node* node : nodes_) {
    if (!node->isRemoved()) node->simulate();
  }
  removedNodes_.clear();
}

void Scene::advanceActions() {
  for (const auto& running : runningActions_) {
    if (running->stopped || running->node.actionsPaused_) continue;
    // The step's own list still shares the action, so erasing it from the node here does not
    // destroy it in use.
    if (running->action->advance(*running, stepTime)) std::erase(running->node.actions_, running);
  }
  runningActions_.clear();
}

void Scene::fireTimers(bool perFrame) {
  for (const Timers::Due& due : dueTimers_) {
    if ((due.kind == Timers::Kind::everyFrame) == perFrame) due.owner->fire(due.request);
  }
}

void Scene::render(Canvas& canvas) {
  drawTree(*this, canvas, {});
}

void Scene::sendKey(KeyCode key) {
  forEachTopmostFirst([=](Node& node) { node.keyReleased(key); });
}

void Scene::sendText(std::string_view utf8) {
  forEachTopmostFirst([=](Node& node) {
    if (node.takesText()) node.textTyped(utf8);
  });
}

void Scene::sendWheel(Vec2 point, double notchesUp) {
  bool covered = false;
  forEachTopmostFirst([&](Node& node) {
    if (!node.containsWindowPoint(point) || !node.isShown()) return;
    // Noted before the viewport test, so a covering node shuts out the viewports visited after it,
    // and itself if it is one.
    covered = covered || node.coversViewports();
    if (node.isViewport() && !covered) node.wheelTurned(notchesUp);
  });
}

bool Scene::wantsText() {
  bool wanted = false;
  forEachTopmostFirst([&](Node& node) { wanted = wanted || node.takesText(); });
  return wanted;
}

void Scene::destroyAfterStep(std::unique_ptr<Node> node) {
  removedNodes_.push_back(std::move(node));
}

void Scene::forEachTopmostFirst(const std::function<void(Node&)>& visit) {
  std::vector<Node*> nodes;
  collect(nodes);
  std::ranges::reverse(nodes);
  for (Node* node : nodes) {
    if (!node->isRemoved()) visit(*node);
  }
}

}  // namespace engine
