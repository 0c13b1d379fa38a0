// The physical side of a node: its shapes, what it may touch, and how it moves by itself. Owned by
// the node. It is plain data that the PhysicsWorld reads each step, so any callback may change it;
// only the fixtures, `dynamic` and `allowsRotation` must be settled before its first step.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Node;

/// Two bodies are reported to touch when each one's category shares a bit with the other's
/// contactTest. They push each other only if the same holds for `collision`.
struct Masks {
  std::uint32_t category = ~0U;
  std::uint32_t collision = ~0U;
  std::uint32_t contactTest = 0;
};

/// A convex polygon, or without corners a circle.
struct Fixture {
  std::vector<Vec2> corners;
  Vec2 center;
  double radius = 0;
  double density = 1;
  double restitution = 0.5;
  double friction = 0.5;
};

class Body {
public:
  /// Centred on its node. It keeps its radius whatever the node's scale.
  static Body circle(double radius);

  /// None once the body has been replaced, or its node destroyed.
  Node* node() const { return node_; }

  /// Makes the next step also report what this circle meets on its way here from `point` (in the
  /// world's space), nearest first, so that it cannot leap over anything.
  void sweepFrom(Vec2 point) { sweepStart_ = point; }
  /// Spares the body gravity for one step, while an action carries its node.
  void carryThisStep() { carried_ = true; }

  std::vector<Fixture> fixtures;
  /// The point of the node's box, in fractions of it, from which the fixtures are measured.
  Vec2 anchor{0.5, 0.5};
  bool scalesWithNode = true;

  Masks masks;
  /// Bodies of one group other than 0 never touch each other.
  int group = 0;
  int tag = 0;

  /// A body that is not dynamic goes only where its node goes.
  bool dynamic = true;
  bool affectedByGravity = true;
  bool allowsRotation = true;
  Vec2 velocity;
  double angularVelocity = 0;  ///< Radians a second, anticlockwise.
  double linearDamping = 0;
  double angularDamping = 0;
  double velocityLimit = std::numeric_limits<double>::infinity();
  double angularVelocityLimit = std::numeric_limits<double>::infinity();

private:
  friend class BodyProxy;
  friend class Node;

  Node* node_ = nullptr;
  std::optional<Vec2> sweepStart_;
  bool carried_ = false;
};

inline Body Body::circle(double radius) {
  Body body;
  body.fixtures.push_back({.radius = radius});
  body.scalesWithNode = false;
  return body;
}

}  // namespace engine
