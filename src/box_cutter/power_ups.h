// The extras that a round may throw (a bomb, a clock or a 2X item), and the period that a clock or
// a 2X item starts. A child of the play screen, to which it adds its pictures.
#pragma once

#include "box_cutter/displays.h"

namespace box_cutter {

class PowerUps : public engine::Node {
public:
  PowerUps(engine::Node& screen, Lives& lives, Warning& warning);

  /// Those that play will ask for.
  static std::vector<std::string> pictureNames();

  /// Once a round. It draws every time, and throws nothing while a period runs.
  void maybeThrowOne();

  // The blade has met one; what follows starts in the next step.
  void cutBomb(engine::Node& bomb);
  void cutClock(engine::Node& clock);
  void cutTwoX(engine::Node& item);

  bool doublesPoints() const { return twoXActive_; }
  bool slowsTheFall() const { return periodRunning_ && !twoXActive_; }

private:
  void throwBomb();
  void throwClock();
  void throwTwoX();

  void explodeBomb();
  void startClockPeriod();
  void startTwoXPeriod();
  void countDownClock();

  /// Takes the place of any period that is running. Returns its bar.
  engine::Node& startPeriod(const std::string& sign);
  void endPeriod();

  engine::Node& screen_;
  Lives& lives_;
  Warning& warning_;

  // Each holds what was cut, until the next step.
  engine::NodeRef<engine::Node> bombSlot_;
  engine::NodeRef<engine::Node> clockSlot_;
  engine::NodeRef<engine::Node> twoXSlot_;

  int secondsLeft_ = 0;
  bool periodRunning_ = false;
  bool twoXActive_ = false;
  engine::NodeRef<engine::Sprite> periodBarBack_;
};

}  // namespace box_cutter
