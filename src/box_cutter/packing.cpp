/*
 * Runs two short animations that end by removing their own node, so callers have nothing to keep
 * or clean up.
 */
#include "box_cutter/packing.h"

#include <fmt/core.h>

#include "app/layout.h"
#include "engine/actions.h"
#include "engine/context.h"
#include "engine/label.h"
#include "engine/sprite.h"

namespace box_cutter {

using namespace app;
using namespace engine;

void sendPizzaBox(Node& screen, Vec2 cutPoint) {
  Sprite* pizzaBox = screen.addPicture("PC_PizzaBox_1.png", parkingPoint, plain, 22);
  // Captured by value, since the lid closes after this function has returned.
  const auto closeLid = [=] {
    pizzaBox->setPicture("PC_PizzaBox_2.png");
    audio().playEffect("Put Sound (2).mp3");
  };
  // The box shows at the cut after 0.1 s, rests 0.3 s, reaches the conveyor at 0.7 s, where it
  // closes, and is gone at 2.7 s.
  pizzaBox->run(sequence(delay(0.1), placeAt(cutPoint), delay(0.3), moveTo(0.3, {432, 54}),
                         call(closeLid), placeAt({400, 3}), moveTo(2.0, {1200, 3}), removeSelf()));
}

void addRisingPoints(Node& screen, Vec2 cutPoint, int points, bool doubled) {
  Label* label =
      screen.addLabel(fmt::format("+{}{}", points, doubled ? " X2" : ""),
                      {.font = fonts::points, .size = 30, .outline = ink}, cutPoint, plain, 100);
  label->setAnchor({0.5, 0});
  label->run(sequence(moveBy(0.5, {0, 100}), removeSelf()));
}

}  // namespace box_cutter
