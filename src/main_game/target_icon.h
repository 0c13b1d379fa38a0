// A picture of what to make, with how many of it to its left: "3 X". Owned by the objective screen
// or a play area.
#pragma once

#include "engine/label.h"
#include "engine/sprite.h"

namespace main_game {

class TargetIcon : public engine::Sprite {
public:
  /// `target` is its entry in globals.isHowManyQuantityMake.
  TargetIcon(const std::string& pictureName, engine::Vec2 position, int target, double textSize);

  int target() const { return target_; }
  bool isMet() const;
  /// One less to make.
  void countOne();

private:
  std::string caption() const;

  int target_;
  engine::Label* label_;
};

}  // namespace main_game
