// The two belts and what rides on them: one topping or one chilli at a time. A child of the board.
// A rider is the board's own child, so that it passes over the pizza, and the board removes it when
// it lands.
#pragma once

#include "engine/physics/shape_file.h"
#include "engine/sprite.h"
#include "slice_rush/pieces.h"

namespace slice_rush {

class Conveyor : public engine::Node {
public:
  /// `shapes` must last as long as toppings are sent.
  explicit Conveyor(const engine::ShapeFile& shapes);

  /// Its body's tag is its id.
  void sendTopping(int id);
  /// One that waits above the pizza until it is released.
  void sendWaitingTopping(int id);
  void releaseTopping();
  void sendChilli();

  /// True from when a topping sets off until it lands or is withdrawn.
  bool hasTopping() const { return static_cast<bool>(topping_); }
  /// Does nothing unless a topping has reached the top of its descent.
  void dropTopping();
  /// Makes way for a chilli. The topping shows a moment longer, but can no longer land.
  void withdrawTopping();

private:
  engine::Sprite* addRider(int id, Kind kind, engine::Vec2 start);

  const engine::ShapeFile& shapes_;
  engine::NodeRef<engine::Sprite> topping_;
  bool isToppingReady_ = false;
};

}  // namespace slice_rush
