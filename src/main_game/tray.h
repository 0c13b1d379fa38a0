// The ring of six plates, which in some levels turns about the pan while each plate keeps its own
// bearing. Owned by the play area.
#pragma once

#include "engine/layer.h"
#include "main_game/plate.h"

namespace main_game {

class Tray : public engine::Layer {
public:
  /// The cloth turns with the tray, but is not its child: it lies beneath the pan as well.
  Tray(const SliceSet& slices, Node& cloth);

  bool hasRoomAt(int position) const;
  /// The plate under a point of the play area, if any.
  Plate* plateAt(engine::Vec2 point) const;
  void setHighlighted(bool on);

  /// Turns once for turnTime, rests for restTime, and begins again.
  void startTurning();
  /// Also drops a turn that is still to come.
  void stopTurning();

private:
  std::vector<Plate*> plates_;
  Node& cloth_;
};

}  // namespace main_game
