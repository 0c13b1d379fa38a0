// The unseen blade that follows the finger, and the trail that shows where it went. A child of the
// play screen, to which it adds both.
#pragma once

#include "box_cutter/finger_path.h"
#include "engine/motion_streak.h"

namespace box_cutter {

class Blade : public engine::Node {
public:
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

  /// Keeps a new piece safe from the swipe that made it, which is still on its way through: until
  /// the finger has left the pizza, has turned back or has lifted.
  void spare(engine::Node& piece);
  bool spares(const engine::Node& piece) const;

private:
  void followFinger();
  void endSparingAfter(const Leg& leg);
  void spareNothing();
  void fitBody();

  engine::MotionStreak* bladeStreak_;
  engine::Node* bladeSprite_;
  FingerPath path_;
  bool following_ = false;
  engine::Vec2 legStart_;

  std::vector<engine::NodeRef<engine::Node>> spared_;
  /// Where the swipe that made them was before its cut, and how far from there it has got.
  engine::Vec2 swipeStart_;
  double swipeLength_ = 0;
};

}  // namespace box_cutter
