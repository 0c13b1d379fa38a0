// Plays the box cutter as a person would: it reads the order slip, watches what is in the air, and
// makes one short straight swipe at a time, with a pause between. It knows only what is on screen.
#pragma once

#include <set>

#include "harness/harness.h"

namespace box_cutter {

/// Something in the air, in the play screen's own coordinates.
struct Flying {
  enum Shape { whole, half, quarter, eighth, bomb, clock, twoX };

  Shape shape;
  engine::Vec2 center;
  double rotation;
  engine::Vec2 velocity;
  double spin = 0;

  /// The middle of what is drawn, which for a piece is not the middle of its picture.
  engine::Vec2 middle() const;
  bool covers(engine::Vec2 point, double margin) const;
  Flying after(engine::Seconds time) const;
};

class Player {
public:
  explicit Player(harness::Harness& game) : game_(game) {}

  /// Makes the next cut that the order needs, or watches for a moment if there is none to make.
  void play();
  /// False if the game ends first, or `limit` passes.
  bool playUntil(const std::function<bool()>& condition, engine::Seconds limit);

  /// Swipes at one such thing if it can do so without touching anything else. Takes a few steps
  /// either way.
  bool cut(Flying::Shape shape);
  /// From press to release, at a steady speed. Points are in the play screen's coordinates.
  void swipe(engine::Vec2 from, engine::Vec2 to, double speed);

  std::vector<Flying> look() const;
  int score() const;
  int lives() const;
  /// The number of the slip's picture; 0 while the slip is away.
  int order() const;

  /// Whether it also goes for clocks and 2X items.
  bool takesPowerUps = true;
  std::set<int> ordersMet;

private:
  std::vector<Flying> watch();
  bool cutOneOf(const std::set<Flying::Shape>& wanted, const std::vector<Flying>& things);
  void wait(engine::Seconds time);

  harness::Harness& game_;
  engine::Seconds timePlayed_ = 0;
};

}  // namespace box_cutter
