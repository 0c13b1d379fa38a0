// A Body's stand-in within Chipmunk. The PhysicsWorld owns one for each body in play, and is the
// only user of this header.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <chipmunk/chipmunk.h>

#include "engine/physics/body.h"

namespace engine {

class BodyProxy {
public:
  /// `frame` is the node in whose coordinates the world runs.
  BodyProxy(cpSpace& space, const Node& frame, std::shared_ptr<Body> body);
  BodyProxy(const BodyProxy&) = delete;
  BodyProxy& operator=(const BodyProxy&) = delete;
  ~BodyProxy();

  static BodyProxy& of(const cpBody* simulated);
  /// False for a node that is removed, parked, or has been thrown or has fallen far away.
  static bool isInPlay(const Node& node, const Node& frame);
  bool isInPlay() const;
  Body& body() const { return *body_; }

  /// Puts the shapes where the node now is, at the node's scale.
  void followNode();
  void beforeStep();
  void afterStep();

  std::optional<Vec2> takeSweep();
  /// The share of its way here from `from` after which the circle `mover` meets this body.
  std::optional<double> firstHitBy(const BodyProxy& mover, Vec2 from) const;

private:
  void scaleShapes(Vec2 scale);
  void moveNode(cpFloat time);
  void accelerate(cpVect gravity, cpFloat time);

  cpSpace& space_;
  const Node& frame_;
  std::shared_ptr<Body> body_;
  cpBody* simulated_;
  std::vector<cpShape*> shapes_;
  Vec2 scale_{1, 1};

  // As handed to Chipmunk, to notice when a contact handler has set others since.
  Vec2 velocityGiven_;
  double angularVelocityGiven_ = 0;
};

}  // namespace engine
