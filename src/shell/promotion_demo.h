// The self-running promotion of the maker's lock puzzle, in a corner of the hub: a dial hits
// two numbers, misses a third, fills in 6 + 3 = 9, opens the lock, and starts over.
#pragma once

#include "engine/label.h"
#include "engine/layer.h"
#include "engine/sprite.h"

namespace shell {

class PromotionDemo : public engine::Layer {
public:
  PromotionDemo();

  /// The point is in the hub's space.
  bool isTouchedAt(engine::Vec2 point) const;

private:
  void stepArrow();
  void turnArrow() { everyFrame(&PromotionDemo::stepArrow); }
  void hitNumber(int next);
  void showNextNumber();
  void missNumber();
  void startSecondLevel();
  void openLock();
  void startOver();

  int step_;  ///< The number that the dial asks for.
  engine::Sprite* background_;
  engine::Sprite* lock_;
  engine::Sprite* ring_;
  engine::Sprite* arrow_;
  engine::Sprite* numberDisc_;
  engine::Label* numberLabel_;
  Node* equation_;
  engine::Label* firstOperand_;
  engine::Label* secondOperand_;
  std::vector<engine::PicturePtr> laterPictures_;
};

}  // namespace shell
