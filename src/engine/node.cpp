/*
 * Keeps the tree of nodes in drawing order and takes nodes out of play. adopt and detach move
 * ownership in and out of a parent, and setZOrder uses the pair to sort a node again. Removal
 * first stops the whole subtree through leavePlay, then hands it to the scene, which holds it
 * until the step ends. Placement is worked out on demand by multiplying toParent up the chain.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/label.h"
#include "engine/physics/body.h"
#include "engine/scene.h"
#include "engine/sprite.h"

namespace engine {
namespace {

template <class T>
T* arranged(T* node, Vec2 position, Vec2 scale, int z) {
  node->setPosition(position);
  node->setScale(scale);
  node->setZOrder(z);
  return node;
}

}  // namespace

// The body is shared and may outlive the node, so its pointer back is cleared.
Node::~Node() {
  if (body_) body_->node_ = nullptr;
}

Node* Node::adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  child->enterScene(scene_);
  // A child added to a removed parent must not start acting or ticking.
  if (removed_) child->leavePlay();
  // Finds the place after equal z-orders: a new 0 among 0, 0, 1 goes third. collect relies on this
  // sorting.
  const auto place = std::ranges::upper_bound(children_, child->zOrder_, {},
                                              [](const auto& other) { return other->zOrder_; });
  return children_.insert(place, std::move(child))->get();
}

Sprite* Node::addPicture(const std::string& name, Vec2 position, Vec2 scale, int z) {
  return arranged(add<Sprite>(name), position, scale, z);
}

Label* Node::addLabel(const std::string& text, const TextStyle& style, Vec2 position, Vec2 scale,
                      int z) {
  return arranged(add<Label>(text, style), position, scale, z);
}

void Node::removeFromParent() {
  if (removed_ || !parent_) return;
  leavePlay();
  auto self = detach();
  // Without a scene, self destroys this node on return, so nothing may touch members after this.
  if (scene_) scene_->destroyAfterStep(std::move(self));
}

std::unique_ptr<Node> Node::detach() {
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  // Ownership is taken out before the erase, which would otherwise destroy the node.
  auto self = std::move(*place);
  siblings.erase(place);
  parent_ = nullptr;
  return self;
}

void Node::enterScene(Scene* scene) {
  if (scene_ == scene) return;
  scene_ = scene;
  for (const auto& child : children_) child->enterScene(scene);
}

void Node::leavePlay() {
  removed_ = true;
  // Drops the only strong reference, so every NodeRef to this node turns null.
  inPlay_.reset();
  stopAllActions();
  timers_.clear();
  for (const auto& child : children_) child->leavePlay();
}

void Node::collect(std::vector<Node*>& nodes) {
  auto child = children_.begin();
  for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) (*child)->collect(nodes);
  nodes.push_back(this);
  for (; child != children_.end(); ++child) (*child)->collect(nodes);
}

void Node::setZOrder(int z) {
  if (z == zOrder_) return;
  zOrder_ = z;
  // The parent is saved because detach clears parent_, and zOrder_ is already new because adopt
  // sorts by it.
  if (Node* parent = parent_) parent->adopt(detach());
}

Transform Node::toParent() const {
  Transform transform = Transform::rotation(rotation_) * Transform::scaling(scale_);
  // Puts the anchor on the position: a 100 by 50 box at scale 2, centred on (200, 100), gets
  // origin (100, 50).
  transform.origin = position_ - transform.direction(anchorPoint());
  return transform;
}

Transform Node::toSpaceOf(const Node* ancestor) const {
  Transform transform;
  for (const Node* node = this; node && node != ancestor; node = node->parent_) {
    // The parent's transform goes on the left, so that it applies after those below it.
    transform = node->toParent() * transform;
  }
  return transform;
}

void Node::run(ActionPtr action) {
  if (removed_) return;
  actions_.push_back(std::make_shared<RunningAction>(RunningAction{*this, std::move(action)}));
}

void Node::stopAllActions() {
  // Entries are shared, so the flag reaches a holder that still has one after the list is cleared.
  for (const auto& running : actions_) running->stopped = true;
  actions_.clear();
}

bool Node::isRunningActions() const {
  return !actions_.empty();
}

Body& Node::setBody(Body body) {
  if (body_) body_->node_ = nullptr;
  body_ = std::make_shared<Body>(std::move(body));
  body_->node_ = this;
  return *body_;
}

}  // namespace engine
