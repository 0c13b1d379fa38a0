// The fixture of the slice hit's tests: ways into a chosen round, and readings of the screen.
#pragma once

#include <cmath>

#include "app/save_keys.h"
#include "players/slice_hit_player.h"
#include "slice_hit/difficulty.h"
#include "support/game_test.h"

class SliceHitTest : public GameTest {
protected:
  static constexpr auto roundScreen = "CrustwedgeHit";
  static constexpr auto levelOverScreen = "SliceHit_LevelOver";
  static constexpr auto hubScreen = "Main_LevelScreen";
  static constexpr auto tapSound = "tap button.mp3";
  /// Clear of every button and of the pause popup's panel.
  static constexpr engine::Vec2 openTable{600, 500};

  /// The counters of a run, in a form that a test can compare at once.
  struct Counters {
    int round = 1;
    int score = 0;
    int roundOfRun = 1;
    int winsSinceOffer = 0;

    bool operator==(const Counters&) const = default;
    friend void PrintTo(const Counters& c, std::ostream* out) {
      *out << "round " << c.round << ", score " << c.score << ", round of run " << c.roundOfRun
           << ", wins since offer " << c.winsSinceOffer;
    }
  };

  static Counters counters() {
    const app::Globals& g = app::globals;
    return {g.LevelCounter, g.SliceHitScore, g.SliceHitSelectedLevel, g.SliceHitVideoCNT};
  }

  static void setCounters(const Counters& run) {
    app::globals.LevelCounter = run.round;
    app::globals.SliceHitScore = run.score;
    app::globals.SliceHitSelectedLevel = run.roundOfRun;
    app::globals.SliceHitVideoCNT = run.winsSinceOffer;
  }

  /// Launches the game into that round of a run; it takes no input yet.
  void launchRound(int bestRound, const Counters& run) {
    game.startAt([&] {
      app::keys::PizzaHitLevel.write(bestRound);
      setCounters(run);
      --app::globals.LevelCounter;
      return app::routes().sliceHitRound();
    });
  }

  void startRound(int bestRound, const Counters& run) {
    launchRound(bestRound, run);
    game.wait(1.0);
  }
  void startRound() { startRound(1, {}); }

  void steps(int count) { game.wait(count * engine::stepTime); }
  void tapAtOnce(engine::Vec2 point) {
    game.down(point);
    game.up(point);
  }

  /// The plate's speed, in degrees a step, while the best round is `bestRound`.
  static double plateSpeed(int bestRound) {
    return slice_hit::difficultyRowFor(bestRound).rotationStep;
  }
  /// The steps of the plate's first turn: the last of them takes it back to 0.
  static int stepsPerTurn(int bestRound) {
    return static_cast<int>(std::ceil(360 / plateSpeed(bestRound)));
  }

  std::size_t shown(std::string_view prefix) const { return game.view().pictures(prefix).size(); }
  /// Flying or stuck: all but the one that waits.
  std::size_t slicesThrown() const { return shown("SH_Pizza_") - 1; }
  double plateRotation() const { return game.view().pictures("SH_Plate_").at(0).rotation; }
  static int storedBest() { return app::keys::PizzaHitLevel.read(); }

  slice_hit::SliceHitPlayer player{game};
};
