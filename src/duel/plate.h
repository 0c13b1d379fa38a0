// One of a side's three plates and the six slots on it. A slot that is shown holds its slice. The
// pictures belong to the screen.
#pragma once

#include <array>

#include "duel/rules.h"
#include "engine/sprite.h"

namespace duel {

/// The sixths of a pizza, which share one canvas and so lie on one point.
using Sixths = std::array<engine::Sprite*, slicesInPizza>;

/// They start hidden.
Sixths addSixths(engine::Node& screen, int pizzaKind, engine::Vec2 position);

class Plate {
public:
  Plate(engine::Node& screen, int pizzaKind, engine::Vec2 position);

  engine::Vec2 position() const { return dish_->position(); }
  bool isTouchedBy(const engine::Node& piece) const { return dish_->overlaps(piece); }

  bool holds(int sixth) const { return slots_[sixth]->isVisible(); }
  int sliceCount() const;
  bool isFull() const { return sliceCount() == slicesInPizza; }
  /// The first free slot. A full plate is about to be cleared, so it counts as empty.
  int wantedSixth() const;

  /// With a bounce.
  void receive(int sixth);
  void receiveAfter(engine::Seconds flight, int sixth);
  void clear();

private:
  engine::Sprite* dish_;
  Sixths slots_;
};

}  // namespace duel
