/*
 * Moves the six slices of a pan between the pan, the player's finger and a plate. Whether a slice
 * is visible and who holds it decide what may be done with it. The player's path is grabAt,
 * dragTo, dropOn, then sendHome and release, spread over one touch; the computer's is serve alone,
 * which leaves the rest to timed actions.
 */
#include "duel/pan.h"

#include "engine/actions.h"

namespace duel {

using namespace engine;

namespace {

constexpr int restingZ = 4;
constexpr int liftedZ = 10;

}  // namespace

Pan::Pan(Node& screen, int pizzaKind, Vec2 position)
    : pan_(screen.addPicture("MP_PA_Middle_pan.png", position)),
      panSlices_(addSixths(screen, pizzaKind, position)) {}

bool Pan::isFree(int sixth) const {
  return panSlices_[sixth]->isVisible() && holders_[sixth] == Holder::nobody;
}

bool Pan::grabAt(Vec2 point) {
  bool grabbed = false;
  for (int sixth = 0; sixth < slicesInPizza; ++sixth) {
    if (!isFree(sixth) || !panSlices_[sixth]->contains(point)) continue;
    panSlices_[sixth]->setZOrder(liftedZ);
    holders_[sixth] = Holder::player;
    grabbed = true;
  }
  return grabbed;
}

void Pan::dragTo(Vec2 point) {
  for (Sprite* slice : panSlices_) {
    if (slice->isVisible()) slice->setPosition(point);
  }
}

int Pan::dropOn(Plate& plate) {
  int placed = 0;
  for (int sixth = 0; sixth < slicesInPizza; ++sixth) {
    Sprite& slice = *panSlices_[sixth];
    if (!slice.isVisible() || !plate.isTouchedBy(slice) || plate.holds(sixth)) continue;
    // Hidden at once, so this slice is skipped when the next plate is tried, and put back on the
    // pan, so its next offer shows it there.
    slice.hide();
    slice.setPosition(position());
    plate.receive(sixth);
    ++placed;
  }
  return placed;
}

void Pan::sendHome() {
  for (Sprite* slice : panSlices_) {
    if (!slice->isVisible()) continue;
    slice->setZOrder(restingZ);
    // Moves add up, so one that overlaps the computer's would end beside the pan.
    slice->run(
        sequence(moveTo(0.1, position()), placeAt(position()), rotateBy(0.2, 360), rotateTo(0, 0)));
  }
}

// Leaves the computer's holds alone; the timer in serve ends those.
void Pan::release() {
  for (Holder& holder : holders_) {
    if (holder == Holder::player) holder = Holder::nobody;
  }
}

void Pan::serve(int sixth, Plate& plate, Seconds flight) {
  Sprite& slice = *panSlices_[sixth];
  // Only for a moment: a quick player can still snatch the slice in the air.
  holders_[sixth] = Holder::computer;
  // The callback keeps this pan's address, so a Pan must not move in memory while it is pending.
  slice.run(
      sequence(delay(computerHoldTime), call([this, sixth] { holders_[sixth] = Holder::nobody; })));
  slice.run(sequence(moveTo(flight, plate.position()), hide(), placeAt(position())));
  plate.receiveAfter(flight, sixth);
}

}  // namespace duel
