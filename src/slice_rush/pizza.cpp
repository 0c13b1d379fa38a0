/*
 * Draws the pizza as six copies of one wedge picture about a shared centre, each 60 degrees on
 * from the last, with three hidden topping sprites as children of each. Which toppings lie where
 * is not recorded here: the caller names the slice and slot.
 */
#include "slice_rush/pizza.h"

#include "app/screen.h"
#include "slice_rush/pieces.h"

namespace slice_rush {

using namespace app;
using namespace engine;

namespace {

constexpr Vec2 pizzaCenter{374, 273};
constexpr std::array<Vec2, slotsPerSlice> slotPlaces{{{168, 233}, {139, 283}, {197, 283}}};

}  // namespace

Pizza::Pizza(const ShapeFile& shapes) {
  for (int slice = 0; slice < sliceCount; ++slice) {
    Sprite* sprite = sliceSprites_[slice] = addPicture("SR_Pizza_1.png", pizzaCenter);
    sprite->setRotation(60 * slice);
    Body& body = shapes.attach("SR_Pizza_1", *sprite);
    body.masks = masksOf(sliceKind);
    body.tag = slice + 1;

    for (int slot = 0; slot < slotsPerSlice; ++slot) {
      // The random picture only fills the sprite. showTopping puts in the real one before it shows
      // it.
      toppingSlots_[slice][slot] =
          sprite->addPicture(toppingPicture(randomInt(1, toppingKinds)), slotPlaces[slot]);
      toppingSlots_[slice][slot]->hide();
    }
  }
}

std::vector<std::string> Pizza::cuttingFrames() {
  return numbered("SR_PizzaCuttingPart_{}.png", 1, 4);
}

void Pizza::addCutSlice(Node& board) {
  const auto frames = cuttingFrames();
  Sprite* cut = board.addPicture(frames.front(), pizzaCenter, plain, 5);
  cut->run(sequence(animate(frames, 0.2), removeSelf()));
  // Runs beside the frames, not after them: three moves of 15 lift the picture by 45 in 0.6 s.
  cut->run(repeat(3, moveBy(0.2, {0, 15})));
}

void Pizza::turn(double degrees) {
  // The goal is worked out from the rotation at the moment of the call, so a turn must start from
  // rest: one begun at 30 on the way to 60 would aim at 90.
  for (Sprite* slice : sliceSprites_) slice->run(rotateTo(0.1, slice->rotation() + degrees));
}

void Pizza::showTopping(int slice, int slot, int toppingId) {
  Sprite* topping = toppingSlots_.at(slice).at(slot);
  topping->setPicture(toppingPicture(toppingId));
  topping->show();
  topping->setScale({0, 0});
  topping->run(pressAction(plain, 0.1));
}

void Pizza::clearSlice(int slice) {
  for (Sprite* topping : toppingSlots_.at(slice)) {
    topping->run(sequence(pressAction(plain, 0.1), engine::hide()));
  }
}

void Pizza::serveSlice(int slice) {
  sliceSprites_.at(slice)->run(sequence(delay(0.2), engine::hide(), delay(0.8), engine::show()));
  clearSlice(slice);
}

}  // namespace slice_rush
