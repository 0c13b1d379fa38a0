// The pizza as it is seen: six slices that turn together, the toppings on them, and the cutting of
// a finished one. A child of the board. Slices and slots count from 0, and body tags from 1.
#pragma once

#include "engine/physics/shape_file.h"
#include "engine/sprite.h"
#include "slice_rush/pizza_slots.h"

namespace slice_rush {

class Pizza : public engine::Node {
public:
  explicit Pizza(const engine::ShapeFile& shapes);

  /// The pictures of addCutSlice.
  static std::vector<std::string> cuttingFrames();
  /// Plays the cutting of the top slice over everything else on the board.
  static void addCutSlice(Node& board);

  /// True while it turns, and while its sixth slice, and no other, is away being served.
  bool isBusy() const { return sliceSprites_.back()->isRunningActions(); }
  /// Clockwise.
  void turn(double degrees);

  void showTopping(int slice, int slot, int toppingId);
  void clearSlice(int slice);
  /// Takes the slice away for as long as its cutting plays, and brings it back empty.
  void serveSlice(int slice);

private:
  std::array<engine::Sprite*, sliceCount> sliceSprites_{};
  std::array<std::array<engine::Sprite*, slotsPerSlice>, sliceCount> toppingSlots_{};
};

}  // namespace slice_rush
