// A scripted player of the main game and its bonus dishes. It reads only the screen, acts only by
// touches, taps once a second and buys no tools.
#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/random.h"
#include "harness/harness.h"

namespace main_game {

/// A play area, as read from the screen.
struct SeenBoard {
  struct Plate {
    engine::Vec2 center;
    std::array<int, 6> kinds{};  ///< By position, from 1; 0 where there is room.

    int sliceCount() const;
  };

  std::vector<Plate> plates;
  int kind = 0;  ///< Of the slice in the pan.
  int position = 0;
  /// Pizzas still to make, by kind.
  std::map<int, int> wanted;

  static SeenBoard of(const harness::View& view);
  bool fits(const Plate& plate) const { return plate.kinds[position - 1] == 0; }
};

class Player {
public:
  /// The share of taps that a casual player wastes on a plate with no room. Somebody who wastes
  /// none earns time as fast as the clock takes it, and so can never lose.
  static constexpr double casualSlips = 0.4;

  explicit Player(harness::Harness& game, double slips = 0, std::uint32_t seed = 1);

  /// Where it would tap now.
  engine::Vec2 choose();
  /// One tap, and the rest of its second.
  void playOneSlice();
  /// Until the play area is left, or a bonus dish is done. True for a win.
  bool playToTheEnd(engine::Seconds limit = 1800);

private:
  bool isPlaying() const;

  harness::Harness& game_;
  double slips_;
  engine::Random random_;
};

}  // namespace main_game
