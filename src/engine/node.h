// One element of a scene: a place in its parent, children, running actions and timers. A node is
// owned by its parent. A plain pointer to it is good until it is removed; where that may happen
// behind the holder's back, keep a NodeRef.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action.h"
#include "engine/graphics.h"
#include "engine/input.h"
#include "engine/timers.h"

namespace engine {

class Body;
class Label;
class Scene;
class Sprite;

class Node {
public:
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  // --- Family. Children draw in z-order, then in order of arrival; below z 0, behind their parent.

  template <class T, class... Args>
  T* add(Args&&... args) {
    return static_cast<T*>(adopt(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Node* adopt(std::unique_ptr<Node> child);
  Sprite* addPicture(const std::string& name, Vec2 position, Vec2 scale = {1, 1}, int z = 0);
  Label* addLabel(const std::string& text, const TextStyle& style, Vec2 position,
                  Vec2 scale = {1, 1}, int z = 0);

  /// Takes the node out of play at once, with its actions, timers and body. In a scene it is
  /// destroyed only when the step ends, so any callback may remove any node, its own included; one
  /// that is in no scene yet goes at once.
  void removeFromParent();
  bool isRemoved() const { return removed_; }

  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  /// None while the screen is still being built.
  Scene* scene() const { return scene_; }
  /// Appends this node and all below it, in drawing order.
  void collect(std::vector<Node*>& nodes);

  int zOrder() const { return zOrder_; }
  /// A change puts the node last among those of its new z-order.
  void setZOrder(int z);

  // --- Place and look. A node's own space starts at the lower-left corner of its box.

  Vec2 position() const { return position_; }
  void setPosition(Vec2 position) { position_ = position; }
  void park() { position_ = parkingPoint; }
  bool isParked() const { return position_ == parkingPoint; }

  Vec2 scale() const { return scale_; }
  void setScale(Vec2 scale) { scale_ = scale; }
  double rotation() const { return rotation_; }
  void setRotation(double degrees) { rotation_ = degrees; }
  /// The point of the box, in fractions of it, that stands at the position; at first its centre.
  void setAnchor(Vec2 anchor) { anchor_ = anchor; }

  Vec2 size() const { return size_; }
  /// The middle of the box, in the node's own space.
  Vec2 center() const { return size_ * 0.5; }

  bool isVisible() const { return visible_; }
  /// Visible, and so are all its parents.
  bool isShown() const { return visible_ && (!parent() || parent()->isShown()); }
  void setVisible(bool visible) { visible_ = visible; }
  void show() { visible_ = true; }
  void hide() { visible_ = false; }
  /// 0 to 255. Children do not inherit it.
  int opacity() const { return opacity_; }
  void setOpacity(int opacity) { opacity_ = opacity; }

  virtual Transform toParent() const;
  /// From the node's own space to an ancestor's, or with none to the window's.
  Transform toSpaceOf(const Node* ancestor) const;
  Transform toWindow() const { return toSpaceOf(nullptr); }
  Vec2 fromWindow(Vec2 point) const { return toWindow().inverse()(point); }

  /// The upright box around the node, in its parent's space. Hidden nodes have one too.
  Rect box() const { return toParent().bounds({{}, size_}); }
  bool contains(Vec2 pointInParent) const { return box().contains(pointInParent); }
  bool overlaps(const Node& sibling) const { return box().intersects(sibling.box()); }
  bool containsWindowPoint(Vec2 point) const { return Rect{{}, size_}.contains(fromWindow(point)); }

  // --- Actions. Several run side by side, in the order they were started, from the next step on.

  void run(ActionPtr action);
  void stopAllActions();
  bool isRunningActions() const;
  void pauseActions() { actionsPaused_ = true; }
  void resumeActions() { actionsPaused_ = false; }

  // --- Timers, which call the node's own member functions.

  /// Asking again while it is pending restarts it.
  template <class T>
  void after(Seconds delay, void (T::*method)()) {
    request(Timers::Kind::once, delay, method);
  }
  /// Asking again keeps its phase.
  template <class T>
  void every(Seconds interval, void (T::*method)()) {
    request(Timers::Kind::repeating, interval, method);
  }
  template <class T>
  void everyFrame(void (T::*method)()) {
    request(Timers::Kind::everyFrame, 0, method);
  }
  template <class T>
  void cancel(void (T::*method)()) {
    timers_.cancel(Timers::keyOf(method));
  }

  // --- Physics. See PhysicsWorld.

  Body* body() const { return body_.get(); }
  /// Replaces any body the node had.
  Body& setBody(Body body);

  // --- For kinds of node to override. Points are in the window's space.

  /// Draws the node itself; `toWindow` maps its own space.
  virtual void draw(Canvas& /*canvas*/, const Transform& /*toWindow*/) {}
  /// True for a node that clips its children to its box, and sees the touches that they keep.
  virtual bool isViewport() const { return false; }
  /// For a picture drawn over a list, as a frame is: a touch or a turn of the wheel that begins
  /// on it reaches nothing in a viewport beneath it. The other nodes see the touch as before.
  void setCoversViewports(bool covers) { coversViewports_ = covers; }
  bool coversViewports() const { return coversViewports_; }
  /// Runs last in each step, after the timers.
  virtual void simulate() {}

  virtual Claim touchBegan(Vec2 /*point*/) { return Claim::none; }
  virtual void touchMoved(Vec2 /*point*/) {}
  virtual void touchEnded(Vec2 /*point*/) {}
  /// The touch is gone without an end: undo whatever its beginning pressed or grabbed.
  virtual void touchCancelled() {}
  virtual void wheelTurned(double /*notchesUp*/) {}
  virtual void keyReleased(KeyCode /*key*/) {}
  virtual bool takesText() const { return false; }
  virtual void textTyped(std::string_view /*utf8*/) {}
  /// The scene that covered this node's scene has been popped.
  virtual void sceneUncovered() {}

protected:
  void setSize(Vec2 size) { size_ = size; }
  Vec2 anchorPoint() const { return anchor_ * size_; }

private:
  friend class PhysicsWorld;
  friend class Scene;
  template <class T>
  friend class NodeRef;

  template <class T>
  void request(Timers::Kind kind, Seconds time, void (T::*method)()) {
    timers_.request(Timers::keyOf(method), kind, stepsIn(time),
                    [self = &dynamic_cast<T&>(*this), method] { (self->*method)(); });
  }

  std::unique_ptr<Node> detach();
  void enterScene(Scene* scene);
  void leavePlay();

  Node* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::shared_ptr<RunningAction>> actions_;
  Timers timers_;
  std::shared_ptr<Body> body_;
  /// Held only here, so that every NodeRef expires with it.
  std::shared_ptr<bool> inPlay_;

  Vec2 position_;
  Vec2 scale_{1, 1};
  Vec2 anchor_{0.5, 0.5};
  Vec2 size_;
  double rotation_ = 0;
  int zOrder_ = 0;
  int opacity_ = 255;
  bool visible_ = true;
  bool actionsPaused_ = false;
  bool removed_ = false;
  bool coversViewports_ = false;
};

/// A pointer to a node that turns null when the node is removed or destroyed.
template <class T>
class NodeRef {
public:
  NodeRef() = default;
  NodeRef(T* node) : node_(node) {
    Node* base = node;
    if (!base || base->removed_) return;
    if (!base->inPlay_) base->inPlay_ = std::make_shared<bool>();
    inPlay_ = base->inPlay_;
  }

  T* get() const { return inPlay_.expired() ? nullptr : node_; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

private:
  T* node_ = nullptr;
  std::weak_ptr<bool> inPlay_;
};

}  // namespace engine
