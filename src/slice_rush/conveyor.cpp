/*
 * Moves riders along fixed paths by actions, and leaves the landing to the physics contact that
 * the board handles. topping_ and isToppingReady_ together decide whether a tap can drop
 * something.
 */
#include "slice_rush/conveyor.h"

#include "app/screen.h"
#include "slice_rush/rules.h"

namespace slice_rush {

using namespace app;
using namespace engine;

namespace {

constexpr Vec2 toppingStart{-5, 925};
constexpr Vec2 chilliStart{619, 983};
constexpr Vec2 descentTop{380, 925};
/// Inside the top slice, so that every descent ends in a landing.
constexpr Vec2 descentEnd{380, 400};

/// Over the pizza, which is the conveyor's sibling.
constexpr int riderZ = 1;

}  // namespace

Conveyor::Conveyor(const ShapeFile& shapes) : shapes_(shapes) {
  addPicture("SR_Lower_Roller_1.png", {372, 504})
      ->run(repeatForever(animate(numbered("SR_Lower_Roller_{}.png", 1, 5), 0.3)));
  addPicture("SR_Upper_Roller_1.png", {186, 913})
      ->run(repeatForever(animate(numbered("SR_Upper_Roller_{}.png", 1, 4), 0.3)));
}

Sprite* Conveyor::addRider(int id, Kind kind, Vec2 start) {
  // The rider goes to the conveyor's parent, so the conveyor must have been added to the board
  // before anything is sent.
  Sprite* rider = parent()->addPicture(toppingPicture(id), start, plain, riderZ);
  Body& body = shapes_.attach("SR_Topings_4", *rider);
  body.masks = masksOf(kind);
  body.tag = id;
  rider->run(repeatForever(pressAction(plain, 0.2)));
  return rider;
}

void Conveyor::sendTopping(int id) {
  isToppingReady_ = false;
  topping_ = addRider(id, toppingKind, toppingStart);
  // Without a tap the topping still sinks by itself. The flag is set between the two moves, so a
  // tap during the ride in does nothing.
  topping_->run(sequence(moveTo(toppingArrival, descentTop),
                         call([this] { isToppingReady_ = true; }),
                         moveTo(sinkingTime, descentEnd)));
}

void Conveyor::sendWaitingTopping(int id) {
  topping_ = addRider(id, toppingKind, toppingStart);
  topping_->run(moveTo(tutorialToppingArrival, descentTop));
}

void Conveyor::releaseTopping() {
  isToppingReady_ = true;
  topping_->run(moveTo(sinkingTime, descentEnd));
}

void Conveyor::sendChilli() {
  // Not stored in topping_, so a chilli can be neither dropped by a tap nor withdrawn.
  addRider(chilliId, chilliKind, chilliStart)
      ->run(sequence(moveTo(chilliArrival, descentTop), moveTo(chilliSinking, descentEnd)));
}

void Conveyor::dropTopping() {
  if (!topping_ || !isToppingReady_) return;
  isToppingReady_ = false;
  // The slow descent has to end before the fast one starts, or both would move the sprite.
  topping_->stopAllActions();
  topping_->run(moveTo(dropTime, descentEnd));
}

void Conveyor::withdrawTopping() {
  // The kind changes at once because the sprite stays for another 0.1 s and could touch a slice.
  // The caller must have checked hasTopping().
  topping_->body()->masks = masksOf(spentKind);
  topping_->run(sequence(delay(0.1), removeSelf()));
  topping_ = {};
}

}  // namespace slice_rush
