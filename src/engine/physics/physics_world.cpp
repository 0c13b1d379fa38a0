/*
 * Steps the bodies under its parent and turns Chipmunk's contacts between shapes into contacts
 * between bodies. simulate matches the proxies to the nodes, carries out the sweeps and steps the
 * space, during which Chipmunk calls shapesMet and shapesParted. Sweeps and shapesMet both go
 * through touch, which asks report only for a pair not yet in contacts_ and keeps the answer there
 * for as long as the contact lasts.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "engine/physics/body_proxy.h"

namespace engine {
namespace {

/// Debian's Chipmunk prints a banner on standard output when its first space is made.
cpSpace* newSpaceQuietly() {
  // Flushed before the switch, so that earlier text still reaches the real output, and again
  // before switching back, so that the banner does not.
  std::fflush(stdout);
  const int output = dup(STDOUT_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  const bool silenced = output >= 0 && nowhere >= 0 && dup2(nowhere, STDOUT_FILENO) >= 0;
  cpSpace* space = cpSpaceNew();
  std::fflush(stdout);
  if (silenced) dup2(output, STDOUT_FILENO);
  for (const int descriptor : {output, nowhere}) {
    if (descriptor >= 0) close(descriptor);
  }
  return space;
}

std::pair<BodyProxy&, BodyProxy&> proxiesOf(cpArbiter* arbiter) {
  CP_ARBITER_GET_BODIES(arbiter, first, second);
  return {BodyProxy::of(first), BodyProxy::of(second)};
}

// Gives a pair one key whichever body comes first. std::less orders unrelated pointers reliably,
// which a plain < need not.
std::pair<const BodyProxy*, const BodyProxy*> unordered(const BodyProxy& a, const BodyProxy& b) {
  return std::less<>()(&a, &b) ? std::pair(&a, &b) : std::pair(&b, &a);
}

bool eachMatches(const Body& a, const Body& b, std::uint32_t Masks::*mask) {
  return (a.masks.category & b.masks.*mask) != 0 && (b.masks.category & a.masks.*mask) != 0;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Vec2 gravity, ContactHandler onContactBegin)
    : gravity_(gravity),
      onContactBegin_(std::move(onContactBegin)),
      space_(newSpaceQuietly(), cpSpaceFree) {
  cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(space_.get());
  handler->userData = this;
  handler->beginFunc = [](cpArbiter* arbiter, cpSpace*, void* world) -> cpBool {
    return static_cast<PhysicsWorld*>(world)->shapesMet(arbiter);
  };
  handler->separateFunc = [](cpArbiter* arbiter, cpSpace*, void* world) {
    static_cast<PhysicsWorld*>(world)->shapesParted(arbiter);
  };
}

// Defaulted here, where BodyProxy is complete. The members go in reverse order: the proxies leave
// the space before it is freed, and contacts_ still exists when their shapes are reported as
// parted.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::simulate() {
  // Dropping a proxy makes Chipmunk report its shapes as parted, which lowers the counts, so this
  // must come before the pairs at 0 are erased.
  gatherBodies();
  // The contacts of bodies that have gone, or have parted since the last step, are over.
  std::erase_if(contacts_, [](const auto& entry) { return entry.second.shapePairs == 0; });

  for (const auto& proxy : proxies_) {
    if (const auto from = proxy->takeSweep()) sweep(*proxy, *from);
  }
  // After the sweeps, so that a velocity set by a handler there already counts in this step.
  for (const auto& proxy : proxies_) proxy->beforeStep();
  cpSpaceSetGravity(space_.get(), {gravity_.x, gravity_.y});
  cpSpaceStep(space_.get(), stepTime);
  for (const auto& proxy : proxies_) proxy->afterStep();

  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void PhysicsWorld::gatherBodies() {
  std::erase_if(proxies_, [](const auto& proxy) { return !proxy->isInPlay(); });

  nodes_.clear();
  parent()->collect(nodes_);
  for (Node* node : nodes_) {
    if (!node->body_ || !BodyProxy::isInPlay(*node, *parent())) continue;
    // Compared by Body, not by node, so a node whose body was replaced gets a new proxy.
    const bool known = std::ranges::any_of(
        proxies_, [&](const auto& proxy) { return &proxy->body() == node->body(); });
    if (!known) proxies_.push_back(std::make_unique<BodyProxy>(*space_, *parent(), node->body_));
  }
  for (const auto& proxy : proxies_) proxy->followNode();
}

// Hits are gathered first and sorted by share, so 0.2 is reported before 0.7, and equal shares are
// both kept. The contact starts with no shape pairs; if the shapes also meet in this step it is
// not reported again, otherwise the next step erases it.
void PhysicsWorld::sweep(BodyProxy& mover, Vec2 from) {
  std::multimap<double, BodyProxy*> met;
  for (const auto& other : proxies_) {
    if (other.get() == &mover) continue;
    if (const auto share = other->firstHitBy(mover, from)) met.emplace(*share, other.get());
  }
  for (const auto& [share, other] : met) touch(mover, *other);
}

PhysicsWorld::Contact& PhysicsWorld::touch(BodyProxy& first, BodyProxy& second) {
  const auto [entry, isNew] = contacts_.try_emplace(unordered(first, second));
  if (isNew) entry->second.pushes = report(first, second);
  return entry->second;
}

// The answer is whether the two push each other. Without matching contactTest masks the collision
// masks alone decide and the handler is not asked. After a failure, or once a handler has taken
// either body out of play, the rest of the step's new contacts get false.
bool PhysicsWorld::report(BodyProxy& first, BodyProxy& second) {
  if (failure_ || !first.isInPlay() || !second.isInPlay()) return false;
  Body& a = first.body();
  Body& b = second.body();
  if (a.group != 0 && a.group == b.group) return false;

  const bool mayPush = eachMatches(a, b, &Masks::collision);
  if (!eachMatches(a, b, &Masks::contactTest)) return mayPush;
  try {
    return onContactBegin_(a, b) && mayPush;
  } catch (...) {
    failure_ = std::current_exception();
    return false;
  }
}

bool PhysicsWorld::shapesMet(cpArbiter* arbiter) {
  const auto [first, second] = proxiesOf(arbiter);
  Contact& contact = touch(first, second);
  // A body resting on two shapes counts 2; the second pair reuses the stored answer.
  ++contact.shapePairs;
  return contact.pushes;
}

void PhysicsWorld::shapesParted(cpArbiter* arbiter) {
  const auto [first, second] = proxiesOf(arbiter);
  const auto contact = contacts_.find(unordered(first, second));
  // If one pair of shapes parts while another meets in the same step, the contact goes on without
  // a new report.
  if (contact != contacts_.end()) --contact->second.shapePairs;
}

}  // namespace engine
