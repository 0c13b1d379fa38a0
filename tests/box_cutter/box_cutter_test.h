// The fixture of the box cutter's tests: it finds a seed that deals the round a test needs.
#pragma once

#include <array>

#include "box_cutter/rules.h"
#include "box_cutter/targets.h"
#include "engine/random.h"
#include "players/box_cutter_player.h"
#include "support/game_test.h"

class BoxCutterTest : public GameTest {
protected:
  using Flying = box_cutter::Flying;
  using Vec2 = engine::Vec2;

  // Draws that throw a bomb, a clock, a 2X item or nothing.
  static constexpr int bomb = box_cutter::lastBombDraw;
  static constexpr int clock = box_cutter::clockDraw;
  static constexpr int twoX = box_cutter::twoXDraw;
  static constexpr int nothing = [] {
    int draw = box_cutter::lastBombDraw + 1;
    while (draw == clock || draw == twoX) ++draw;
    return draw;
  }();
  static_assert(nothing <= box_cutter::powerUpDraws);

  /// The target that asks for these cuts, as the table has it.
  static int targetAsking(const box_cutter::Needs& wanted) {
    for (int targetId = box_cutter::allTargets.first; targetId <= box_cutter::allTargets.last;
         ++targetId) {
      if (box_cutter::needsOf(targetId) == wanted) return targetId;
    }
    ADD_FAILURE() << "no target asks for these cuts";
    return box_cutter::allTargets.first;
  }

  // Targets by what they ask for.
  const int twoHalves = targetAsking({2, 0, 0});
  const int halfAndTwoQuarters = targetAsking({2, 1, 0});
  const int fourQuarters = targetAsking({2, 2, 0});
  const int eightEighths = targetAsking({2, 2, 4});

  void start(std::uint32_t seed) {
    game.setSeed(seed);
    game.startAt([] { return app::routes().boxCutterGame(); });
  }

  /// A game with this first target, and these extras in its first rounds. It stops with the first
  /// pizza at the top of its flight.
  void startRound(int targetId, const std::vector<int>& extras = {nothing}) {
    const box_cutter::TargetRange firstTargets = box_cutter::targetsAt(0);
    ASSERT_TRUE(targetId >= firstTargets.first && targetId <= firstTargets.last)
        << "target " << targetId << " is not drawn at the start";
    std::uint32_t seed = 1;
    while (!deals(seed, targetId, extras)) ++seed;
    start(seed);
    // The pizza waits half a second behind the table before it rises.
    game.wait(box_cutter::firstPizzaDelay + 0.5 + box_cutter::pizzaRiseTime);
    ASSERT_EQ(player.order(), targetId - 1);
  }

  std::vector<Flying> all(Flying::Shape shape) const {
    auto things = player.look();
    std::erase_if(things, [&](const Flying& thing) { return thing.shape != shape; });
    return things;
  }
  Flying one(Flying::Shape shape) const { return all(shape).at(0); }

  /// Wholes, halves, quarters and eighths.
  std::vector<std::size_t> pieces() const {
    return {all(Flying::whole).size(), all(Flying::half).size(), all(Flying::quarter).size(),
            all(Flying::eighth).size()};
  }

  /// Waits for a clean swipe at one, and makes it.
  void cut(Flying::Shape shape) {
    for (int tries = 0; tries < 100; ++tries) {
      if (player.cut(shape)) return;
    }
    FAIL() << "no way to cut shape " << shape;
  }

  /// Measured on the first whole pizza.
  double gravity() {
    std::array<double, 3> heights{};
    for (double& height : heights) {
      game.step();
      height = one(Flying::whole).center.y;
    }
    return (heights[0] - 2 * heights[1] + heights[2]) / engine::stepTime / engine::stepTime;
  }

  bool waitForLives(int lives, engine::Seconds limit = 10) {
    return game.waitUntil([&] { return player.lives() == lives; }, limit);
  }

  box_cutter::Player player{game};

private:
  static bool deals(std::uint32_t seed, int targetId, const std::vector<int>& extras) {
    const box_cutter::TargetRange firstTargets = box_cutter::targetsAt(0);
    engine::Random random(seed);
    random.integer(1, 2);
    for (const int& extra : extras) {
      if (random.integer(firstTargets.first, firstTargets.last) != targetId &&
          &extra == &extras.front()) {
        return false;
      }
      if (random.integer(1, box_cutter::powerUpDraws) != extra) return false;
      if (extra == twoX) random.integer(1, 2);
      // The two ends of each throw, and the draw for a second pizza.
      for (int throws = extra == nothing ? 1 : 2; throws > 0; --throws) {
        random.integer(0, 768);
        random.integer(300, 550);
      }
      random.integer(1, box_cutter::secondPizzaDraws);
    }
    return true;
  }
};
