// One of the six plates: a slot for each sixth of a pizza, and the sponge that wipes over it while
// the clean tool is armed. Owned by the tray.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/actions.h"
#include "engine/sprite.h"
#include "main_game/rules.h"
#include "main_game/slice.h"

namespace main_game {

/// The sponge at rest, and wiping: the same on the plates as on the clean tool.
inline constexpr auto spongePicture = "XQ_PA_wipe_ani_1.png";
engine::ActionPtr wipeForever();

class Plate : public engine::Sprite {
public:
  Plate(engine::Vec2 position, const SliceSet& slices);

  bool hasRoomAt(int position) const { return kinds_[position - 1] == noSlice; }
  bool isEmpty() const { return sliceCount() == 0; }
  bool isFull() const { return sliceCount() == positionCount; }
  /// Of a full plate.
  int kind() const { return pizzaKind(kinds_); }
  /// Whether the point is on the china itself, rather than in a corner of its box.
  bool covers(engine::Vec2 pointInTray) const;

  /// Of the slices on it, from position 1.
  std::vector<std::string> slicePictures() const;

  void take(Slice slice);
  void clear();
  void setHighlighted(bool on);

private:
  static constexpr int noSlice = 0;

  int sliceCount() const;

  SliceSet slices_;
  std::array<int, positionCount> kinds_{};
  std::array<engine::Sprite*, positionCount> slots_{};
  engine::Sprite* highlight_;
};

}  // namespace main_game
