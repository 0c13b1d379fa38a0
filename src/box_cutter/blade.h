// The unseen blade that follows the finger, and the trail that shows where it went. A child of the
// play screen, to which it adds both.
#pragma once

#include "box_cutter/finger_path.h"
#include "box_cutter/rules.h"
#include "engine/motion_streak.h"

namespace box_cutter {

class Blade : public engine::Node {
public:
  /// Of its body. It cuts what it passes this near to.
  static constexpr double radius = bladeRadius;

  explicit Blade(engine::Node& screen);

  void fingerDown(engine::Vec2 point);
  void fingerMoved(engine::Vec2 point);
  void fingerUp(engine::Vec2 point);
  /// The blade finishes the moves it has been given, and leaves play.
  void fingerGone() { following_ = false; }

  /// For when input goes off: what the finger crosses meanwhile is not cut afterwards.
  void loseTrack() { path_.clear(); }
  /// Out of play at once, until the finger moves again.
  void sheathe();

private:
  void followFinger();

  engine::MotionStreak* bladeStreak_;
  engine::Node* bladeSprite_;
  FingerPath path_;
  bool following_ = false;
};

}  // namespace box_cutter
