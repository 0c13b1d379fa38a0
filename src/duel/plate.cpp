/*
 * Keeps a plate's contents in the visibility of its slot pictures alone: counting, finding a gap,
 * filling and clearing all go by that. receive fills a slot at once, receiveAfter when a slice's
 * flight is over. Pans make their own slices with addSixths too.
 */
#include "duel/plate.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/layout.h"
#include "engine/actions.h"

namespace duel {

using namespace app;
using namespace engine;

namespace {

ActionPtr bounce() {
  return sequence(scaleTo(0.1, plain * 1.1), scaleTo(0.1, plain));
}

}  // namespace

Sixths addSixths(Node& screen, int pizzaKind, Vec2 position) {
  Sixths sixths;
  for (int i = 0; i < slicesInPizza; ++i) {
    // Pictures count from 1 and sixths from 0, so sixth 0 has the picture ending in _1.
    const std::string picture = fmt::format("MP_PA_PizzaPart_{}_{}.png", pizzaKind, i + 1);
    sixths[i] = screen.addPicture(picture, position, plain, 4);
    sixths[i]->hide();
  }
  return sixths;
}

Plate::Plate(Node& screen, int pizzaKind, Vec2 position)
    : dish_(screen.addPicture("MP_PA_BasePlate.png", position)),
      slots_(addSixths(screen, pizzaKind, position)) {}

int Plate::sliceCount() const {
  return static_cast<int>(std::ranges::count_if(slots_, &Node::isVisible));
}

// Scans from 0 up: with 0, 1 and 3 held it gives 2.
int Plate::wantedSixth() const {
  for (int sixth = 0; sixth < slicesInPizza; ++sixth) {
    if (!holds(sixth)) return sixth;
  }
  return 0;
}

void Plate::receive(int sixth) {
  slots_[sixth]->show();
  for (Sprite* slot : slots_) slot->run(bounce());
  dish_->run(bounce());
}

void Plate::receiveAfter(Seconds flight, int sixth) {
  slots_[sixth]->run(sequence(delay(flight), show()));
}

void Plate::clear() {
  for (Sprite* slot : slots_) slot->hide();
}

}  // namespace duel
