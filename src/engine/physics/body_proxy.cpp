/*
 * Ties a Chipmunk body to a Body and its node for the length of each step. Before the step
 * followNode places the simulated body and its shapes where the node is, and beforeStep hands over
 * the group and the velocities. During the step Chipmunk calls back into accelerate and moveNode,
 * which apply the Body's own damping and limits and carry the motion over to the node. afterStep
 * then copies the velocities back, so between steps the node and the Body hold the state, and what
 * is changed there counts in the next step.
 */
#include "engine/physics/body_proxy.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <chipmunk/chipmunk_unsafe.h>

#include "engine/node.h"

namespace engine {
namespace {

/// Whatever is farther from the screen than this is out of play.
constexpr double worldRadius = 1e5;
/// Chipmunk cannot take a shape without area, which a node at scale 0 would have.
constexpr double smallestScale = 1e-3;

cpVect toChipmunk(Vec2 point) {
  return {point.x, point.y};
}

Vec2 fromChipmunk(cpVect point) {
  return {point.x, point.y};
}

cpShape* newShape(cpBody* owner, const Fixture& fixture) {
  if (fixture.corners.empty()) {
    return cpCircleShapeNew(owner, fixture.radius, toChipmunk(fixture.center));
  }
  std::vector<cpVect> corners(fixture.corners.size());
  std::ranges::transform(fixture.corners, corners.begin(), toChipmunk);
  return cpPolyShapeNew(owner, static_cast<int>(corners.size()), corners.data(),
                        cpTransformIdentity, 0);
}

}  // namespace

// Chipmunk keeps `this` as user data, so a proxy must stay at one address. Mass and moment 1 only
// stand until the sums over the fixtures replace them. A body that is not dynamic becomes
// kinematic, which contacts cannot push.
BodyProxy::BodyProxy(cpSpace& space, const Node& frame, std::shared_ptr<Body> body)
    : space_(space),
      frame_(frame),
      body_(std::move(body)),
      simulated_(cpSpaceAddBody(&space, body_->dynamic ? cpBodyNew(1, 1) : cpBodyNewKinematic())) {
  cpBodySetUserData(simulated_, this);
  cpBodySetPositionUpdateFunc(simulated_,
                              [](cpBody* self, cpFloat time) { of(self).moveNode(time); });
  cpBodySetVelocityUpdateFunc(simulated_, [](cpBody* self, cpVect gravity, cpFloat, cpFloat time) {
    of(self).accelerate(gravity, time);
  });

  // The body turns about its anchor, wherever its mass lies, so that it turns as its picture does.
  double mass = 0;
  // Each shape counts as a square of its area about its own centre, plus the squared distance from
  // there to the anchor. A square of side 6 has 36 / 6 = 6 for each unit of mass. The sums are
  // made once, at scale 1; later scaling leaves them as they are.
  double moment = 0;
  for (const Fixture& fixture : body_->fixtures) {
    cpShape* shape = shapes_.emplace_back(cpSpaceAddShape(&space, newShape(simulated_, fixture)));
    cpShapeSetElasticity(shape, fixture.restitution);
    cpShapeSetFriction(shape, fixture.friction);
    const double area = cpShapeGetArea(shape);
    mass += fixture.density * area;
    moment += fixture.density * area * (area / 6 + cpvlengthsq(cpShapeGetCenterOfGravity(shape)));
  }
  if (body_->dynamic) {
    cpBodySetMass(simulated_, mass);
    cpBodySetMoment(simulated_, body_->allowsRotation ? moment : INFINITY);
  }
}

// A shape points to its body, so the shapes go first. Chipmunk forbids removals while it steps, so
// a proxy must not be destroyed from within a contact handler.
BodyProxy::~BodyProxy() {
  for (cpShape* shape : shapes_) {
    cpSpaceRemoveShape(&space_, shape);
    cpShapeFree(shape);
  }
  cpSpaceRemoveBody(&space_, simulated_);
  cpBodyFree(simulated_);
}

BodyProxy& BodyProxy::of(const cpBody* simulated) {
  return *static_cast<BodyProxy*>(cpBodyGetUserData(simulated));
}

bool BodyProxy::isInPlay(const Node& node, const Node& frame) {
  return !node.isRemoved() && node.toSpaceOf(&frame).origin.length() < worldRadius;
}

// The proxy shares ownership of the Body, which may therefore outlive its node; hence the test for
// null first.
bool BodyProxy::isInPlay() const {
  return body_->node() && isInPlay(*body_->node(), frame_);
}

// Reads the node without a check, so proxies out of play must have been dropped before. With a box
// of 40 by 20 and the anchor 0.5,0.5 the body sits at the node's point 20,10. The angle comes from
// the whole transform and so includes the turns of the parents.
void BodyProxy::followNode() {
  const Node& node = *body_->node();
  const Transform toFrame = node.toSpaceOf(&frame_);
  cpBodySetAngle(simulated_, std::atan2(toFrame.xAxis.y, toFrame.xAxis.x));
  cpBodySetPosition(simulated_, toChipmunk(toFrame(body_->anchor * node.size())));
  if (body_->scalesWithNode) {
    scaleShapes({std::max(toFrame.xAxis.length(), smallestScale),
                 std::max(toFrame.yAxis.length(), smallestScale)});
  }
}

// Works from the unscaled fixtures each time, so errors do not add up. Shapes and fixtures are
// matched by index, which is why the fixtures may not change later. A circle cannot become an
// ellipse and takes the larger factor: radius 5 at scale 2,3 becomes 15.
void BodyProxy::scaleShapes(Vec2 scale) {
  if ((scale - scale_).length() < 1e-9) return;
  scale_ = scale;
  for (std::size_t i = 0; i < shapes_.size(); ++i) {
    const Fixture& fixture = body_->fixtures[i];
    if (fixture.corners.empty()) {
      cpCircleShapeSetRadius(shapes_[i], fixture.radius * std::max(scale.x, scale.y));
      cpCircleShapeSetOffset(shapes_[i], toChipmunk(fixture.center * scale));
    } else {
      std::vector<cpVect> corners(fixture.corners.size());
      std::ranges::transform(fixture.corners, corners.begin(), toChipmunk);
      cpPolyShapeSetVerts(shapes_[i], static_cast<int>(corners.size()), corners.data(),
                          cpTransformScale(scale.x, scale.y));
    }
  }
}

void BodyProxy::beforeStep() {
  // Chipmunk then spares itself the pairs of a group, whose matching edges can make it complain.
  const auto group = static_cast<cpGroup>(body_->group);
  for (cpShape* shape : shapes_) {
    // All categories are let through because the masks are judged in PhysicsWorld::report. Group 0
    // means no group to Chipmunk too.
    cpShapeSetFilter(shape, cpShapeFilterNew(group, CP_ALL_CATEGORIES, CP_ALL_CATEGORIES));
  }
  if (!body_->dynamic) return;
  velocityGiven_ = body_->velocity;
  angularVelocityGiven_ = body_->angularVelocity;
  cpBodySetVelocity(simulated_, toChipmunk(velocityGiven_));
  cpBodySetAngularVelocity(simulated_, body_->allowsRotation ? angularVelocityGiven_ : 0);
}

void BodyProxy::afterStep() {
  body_->carried_ = false;
  if (!body_->dynamic) return;
  // A value that differs from the one given was set by a handler during the step, and wins. Given
  // 0,100, with Chipmunk arriving at 0,90, the Body gets 0,90; had a handler set 50,0, that would
  // stay for the next step.
  if (body_->velocity == velocityGiven_) {
    body_->velocity = fromChipmunk(cpBodyGetVelocity(simulated_));
  }
  if (body_->angularVelocity == angularVelocityGiven_) {
    body_->angularVelocity = cpBodyGetAngularVelocity(simulated_);
  }
}

// Chipmunk moves the bodies before it looks for contacts, so a handler finds the nodes up to date.
void BodyProxy::moveNode(cpFloat time) {
  const cpVect from = cpBodyGetPosition(simulated_);
  const cpFloat angle = cpBodyGetAngle(simulated_);
  cpBodyUpdatePosition(simulated_, time);
  if (!isInPlay()) return;

  Node& node = *body_->node();
  const Vec2 shift = fromChipmunk(cpvsub(cpBodyGetPosition(simulated_), from));
  if (shift != Vec2{}) {
    // The shift is in the frame's coordinates and the position in the parent's. Under a parent at
    // scale 2, a shift of 10 moves the node by 5.
    node.setPosition(node.position() +
                     node.parent()->toSpaceOf(&frame_).inverse().direction(shift));
  }
  // Chipmunk turns anticlockwise in radians, nodes clockwise in degrees: a quarter turn there
  // takes 90 off here.
  node.setRotation(node.rotation() - toDegrees(cpBodyGetAngle(simulated_) - angle));
}

// Takes the place of Chipmunk's own velocity update. The limit comes after damping and gravity, so
// falling cannot exceed it; impulses from contacts are added later in the step. A body that is not
// dynamic keeps velocity 0 and is moved by its node alone.
void BodyProxy::accelerate(cpVect gravity, cpFloat time) {
  if (!body_->dynamic) return;
  const bool falls = body_->affectedByGravity && !body_->carried_;
  cpVect velocity = cpBodyGetVelocity(simulated_) * std::exp(-body_->linearDamping * time);
  if (falls) velocity = velocity + gravity * time;
  cpBodySetVelocity(simulated_, cpvclamp(velocity, body_->velocityLimit));

  const double spin =
      cpBodyGetAngularVelocity(simulated_) * std::exp(-body_->angularDamping * time);
  const double limit = body_->angularVelocityLimit;
  cpBodySetAngularVelocity(simulated_, std::clamp(spin, -limit, limit));
}

// Emptied as it is read, so a sweep serves one step only.
std::optional<Vec2> BodyProxy::takeSweep() {
  return std::exchange(body_->sweepStart_, {});
}

// Sends a segment as thick as the mover's first fixture through each shape and keeps the smallest
// share: hits at 0.6 and 0.25 give 0.25. The query uses the shape's cached placement, which is out
// of date after followNode until cpShapeCacheBB renews it.
std::optional<double> BodyProxy::firstHitBy(const BodyProxy& mover, Vec2 from) const {
  std::optional<double> first;
  for (cpShape* shape : shapes_) {
    cpShapeCacheBB(shape);
    cpSegmentQueryInfo hit;
    if (cpShapeSegmentQuery(shape, toChipmunk(from), cpBodyGetPosition(mover.simulated_),
                            mover.body_->fixtures.front().radius, &hit)) {
      first = std::min(first.value_or(1), hit.alpha);
    }
  }
  return first;
}

}  // namespace engine
