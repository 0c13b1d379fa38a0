// One of the three pans in the middle, which both sides take from, and its six slices. A slice that
// is shown is on offer. The pictures belong to the screen.
#pragma once

#include "duel/plate.h"

namespace duel {

class Pan {
public:
  Pan(engine::Node& screen, int pizzaKind, engine::Vec2 position);

  engine::Vec2 position() const { return pan_->position(); }
  bool isTouchedBy(const engine::Node& piece) const { return pan_->overlaps(piece); }
  engine::Vec2 slicePosition(int sixth) const { return panSlices_[sixth]->position(); }

  void offer(int sixth) { panSlices_[sixth]->show(); }
  /// On offer, and in nobody's hand.
  bool isFree(int sixth) const;

  // --- The player's side.

  /// Takes every free slice under the point; false if there is none.
  bool grabAt(engine::Vec2 point);
  /// Carries every slice on offer, grabbed or not.
  void dragTo(engine::Vec2 point);
  /// Puts each slice that touches the plate on it, if its slot is free. Returns how many.
  int dropOn(Plate& plate);
  /// What is still on offer flies back, with a spin.
  void sendHome();
  /// Frees whatever the player had grabbed.
  void release();

  // --- The computer's side.

  void serve(int sixth, Plate& plate, engine::Seconds flight);

private:
  enum class Holder { nobody, player, computer };

  engine::Sprite* pan_;
  Sixths panSlices_;
  std::array<Holder, slicesInPizza> holders_{};
};

}  // namespace duel
