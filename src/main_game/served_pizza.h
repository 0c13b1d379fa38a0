// A pizza just made, seen whole for a moment as it leaves its plate, which is emptied as soon as
// this is made and takes slices again at once. It rises over the plate, following it while the tray
// turns, fades and goes by itself. A child of the play area; it takes no touch.
#pragma once

#include "main_game/plate.h"

namespace main_game {

class ServedPizza : public engine::Node {
public:
  /// Of a plate that is still full: it copies the plate's slices, so the plate is cleared after.
  ServedPizza(Plate& plate, const engine::Node& playArea);

  static constexpr engine::Seconds lifetime = 0.5;

private:
  void followPlate();

  engine::NodeRef<Plate> plate_;
};

}  // namespace main_game
