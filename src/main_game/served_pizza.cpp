/*
 * Plays the send-off of a finished pizza on two levels of nodes: the outer one keeps to the
 * plate's place, and the inner one swells and lifts while its pictures fade. On a single node,
 * followPlate would overwrite the lift in every frame.
 */
#include "main_game/served_pizza.h"

namespace main_game {

using namespace engine;

namespace {

/// It swells a little while it is whole, and then lifts and fades.
constexpr Seconds wholeTime = 0.12;
constexpr Seconds leavingTime = ServedPizza::lifetime - wholeTime;
constexpr double swell = 1.1;
constexpr double finalSize = 1.25;
constexpr Vec2 lift{0, 36};

}  // namespace

ServedPizza::ServedPizza(Plate& plate, const Node& playArea) : plate_(&plate) {
  const Transform toPlayArea = plate.toSpaceOf(&playArea);
  setPosition(toPlayArea(plate.center()));
  // Only the length of the axis is used, so the pizza matches the plate's size but not its turn.
  setScale(Vec2{1, 1} * toPlayArea.xAxis.length());

  Node& pizza = *add<Node>();
  for (const std::string& picture : plate.slicePictures()) {
    pizza.addPicture(picture, {})->run(sequence(delay(wholeTime), fadeOut(leavingTime)));
  }
  pizza.run(
      sequence(scaleTo(wholeTime, Vec2{1, 1} * swell),
               spawn(moveBy(leavingTime, lift), scaleTo(leavingTime, Vec2{1, 1} * finalSize))));
  run(sequence(delay(lifetime), removeSelf()));
  everyFrame(&ServedPizza::followPlate);
}

void ServedPizza::followPlate() {
  if (plate_ && parent()) setPosition(plate_->toSpaceOf(parent())(plate_->center()));
}

}  // namespace main_game
