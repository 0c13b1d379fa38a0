// What the play screen shows about the game: the score, the target, the lives and the red warning.
// Each is a member of the screen, and adds its pictures to it.
#pragma once

#include <array>

#include "box_cutter/rules.h"
#include "engine/label.h"
#include "engine/sprite.h"

namespace box_cutter {

class ScoreDisplay {
public:
  explicit ScoreDisplay(engine::Node& screen);
  void show(int score);

private:
  engine::Sprite* scoreBoard_;
  engine::Label* scoreLabel_;
  engine::Label* bestScoreLabel_;
};

/// An order slip: the game's pizza, with the cuts to make drawn over it.
class TargetDisplay {
public:
  TargetDisplay(engine::Node& screen, int pizzaStyle);
  /// The card shrinks away, and comes back with the new target.
  void changeTo(int targetId);

private:
  engine::Sprite* targetCard_;
  engine::Sprite* styleThought_;
  engine::Sprite* targetPicture_;
};

class Lives {
public:
  explicit Lives(engine::Node& screen);
  bool anyLeft() const { return lives_ > 0; }
  /// Does nothing once all are gone.
  void loseOne();

private:
  engine::Sprite* lifeBoard_;
  std::array<engine::Sprite*, startingLives> lifeSprites_{};
  int lives_ = startingLives;
};

class Warning {
public:
  explicit Warning(engine::Sprite& overlay);
  /// `time` is each way.
  void flash(int times, engine::Seconds time);

private:
  engine::Sprite& warningOverlay_;
};

}  // namespace box_cutter
