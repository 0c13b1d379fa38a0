/*
 * Holds six plates in a ring, finds the one under a point and turns the ring. A turn is made of
 * matching actions on the tray, its plates and the cloth, and startTurning books its own next run
 * until stopTurning cancels it.
 */
#include "main_game/tray.h"

#include <algorithm>

#include "main_game/rules.h"

namespace main_game {

using namespace engine;

namespace {

/// Clockwise from the top.
constexpr Vec2 platePositions[] = {{384, 730}, {584, 614}, {584, 388},
                                   {384, 288}, {184, 388}, {184, 614}};

}  // namespace

Tray::Tray(const SliceSet& slices, Node& cloth) : cloth_(cloth) {
  for (const Vec2 position : platePositions) plates_.push_back(add<Plate>(position, slices));
}

bool Tray::hasRoomAt(int position) const {
  return std::ranges::any_of(plates_, [=](Plate* plate) { return plate->hasRoomAt(position); });
}

Plate* Tray::plateAt(Vec2 point) const {
  // The plates' positions are in the tray's own space, so the tray's turn is taken out of the
  // point first.
  const Vec2 inTray = toParent().inverse()(point);
  // The box of a turned plate reaches well over its neighbours, so the china is asked first.
  for (Plate* plate : plates_) {
    if (plate->covers(inTray)) return plate;
  }
  for (Plate* plate : plates_) {
    if (plate->contains(inTray)) return plate;
  }
  return nullptr;
}

void Tray::setHighlighted(bool on) {
  for (Plate* plate : plates_) plate->setHighlighted(on);
}

void Tray::startTurning() {
  // Each plate turns back as far as the tray carries it round, and so stays upright.
  for (Plate* plate : plates_) plate->run(rotateBy(turnTime, -360));
  cloth_.run(rotateBy(turnTime, 360));
  run(rotateBy(turnTime, 360));
  // 10 seconds of turning and 10 of rest: the next turn starts 20 seconds after this one.
  after(turnTime + restTime, &Tray::startTurning);
}

void Tray::stopTurning() {
  for (Plate* plate : plates_) plate->stopAllActions();
  cloth_.stopAllActions();
  stopAllActions();
  cancel(&Tray::startTurning);
}

}  // namespace main_game
