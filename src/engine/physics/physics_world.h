// Simulates the bodies of everything under its parent, in the parent's own coordinates, and reports
// their contacts. A play screen adds one as its child. A body follows its node, also through a
// turning parent, hidden or not; a parked one touches nothing.
#pragma once

#include <exception>
#include <functional>
#include <map>

#include "engine/node.h"
#include "engine/physics/body.h"

struct cpArbiter;
struct cpSpace;

namespace engine {

class BodyProxy;

class PhysicsWorld : public Node {
public:
  /// Called once when two bodies start to touch, in either order; returns whether they may push
  /// each other. It may park, remove or change anything: later contacts of the step see that.
  using ContactHandler = std::function<bool(Body&, Body&)>;

  PhysicsWorld(Vec2 gravity, ContactHandler onContactBegin);
  ~PhysicsWorld() override;

  Vec2 gravity() const { return gravity_; }
  void setGravity(Vec2 gravity) { gravity_ = gravity; }
  /// Those that took part in the last step.
  std::size_t bodyCount() const { return proxies_.size(); }

  void simulate() override;

private:
  /// Two bodies that touch, by however many of their shapes.
  struct Contact {
    int shapePairs = 0;
    bool pushes = false;
  };
  using Pair = std::pair<const BodyProxy*, const BodyProxy*>;

  void gatherBodies();
  void sweep(BodyProxy& mover, Vec2 from);
  Contact& touch(BodyProxy& first, BodyProxy& second);
  bool report(BodyProxy& first, BodyProxy& second);
  bool shapesMet(cpArbiter* arbiter);
  void shapesParted(cpArbiter* arbiter);

  Vec2 gravity_;
  ContactHandler onContactBegin_;
  std::map<Pair, Contact> contacts_;
  /// Thrown by the handler, and kept until the C library has returned.
  std::exception_ptr failure_;
  std::vector<Node*> nodes_;
  std::unique_ptr<cpSpace, void (*)(cpSpace*)> space_;
  std::vector<std::unique_ptr<BodyProxy>> proxies_;
};

}  // namespace engine
