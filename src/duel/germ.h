// The germ that either side may throw to spoil a plate; owned by the duel's screen. The computer
// takes no slices while it is out, so whatever happens to it, it ends up on its pan or parked.
#pragma once

#include <functional>

#include "engine/sprite.h"

namespace duel {

class Germ : public engine::Sprite {
public:
  static std::string pictureOf(int pizzaKind);

  /// It starts parked.
  explicit Germ(int pizzaKind);

  void appearOn(engine::Vec2 pan, int pizzaKind);
  bool restsOnPan() const { return position() == pan_; }
  /// Parks it, and ends whatever either side was doing with it.
  void burst();

  /// The computer's throw: after `wait` it flies to the plate, and `onHit` is called.
  void claim(engine::Seconds wait, engine::Vec2 plate, std::function<void()> onHit);

  /// It is out of the player's reach for a moment after a claim.
  bool canBeGrabbedAt(engine::Vec2 point) const { return !guarded_ && contains(point); }
  /// A touch calls off the computer's throw, unless that lands within germCallOffTime.
  void touch();
  void pickUp() { held_ = true; }
  bool isHeld() const { return held_; }
  void flyHome();

private:
  void callOffThrow();

  engine::Vec2 pan_;
  bool guarded_ = false;
  bool held_ = false;
};

}  // namespace duel
