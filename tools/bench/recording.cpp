/*
 * Plays one screen by script in the harness and keeps each touch with the count of steps before
 * it. A table pairs each screen with its player, and the recorder hooks the harness to count steps
 * and collect touches. Players may run without end, so the step hook stops them by throwing once
 * the scene changes or the time is up.
 */
#include "bench/recording.h"

#include "bench/every_screen.h"
#include "engine/director.h"
#include "players/box_cutter_player.h"
#include "players/cutter_throw_player.h"
#include "players/duel_player.h"
#include "players/main_game_player.h"
#include "players/rush_player.h"
#include "players/slice_hit_player.h"

namespace bench {

using namespace engine;
using harness::Harness;

namespace {

constexpr Seconds longestTake = 60;
/// The main game's tray turns for ten seconds, and then rests for ten.
constexpr Seconds trayCycle = 20;

/// Drags the list of games up and down, beside the running promotion.
void browseHub(Harness& game) {
  constexpr int stepsInDrag = 30;
  // Nothing here ends the loop; it runs until the step hook throws. The swap makes each drag start
  // where the last one stopped.
  for (Vec2 from{384, 350}, to{384, 750};; std::swap(from, to)) {
    game.down(from);
    for (int step = 1; step <= stepsInDrag; ++step) {
      game.step();
      game.move(lerp(from, to, 1.0 * step / stepsInDrag));
    }
    game.up(to);
    game.wait(1);
  }
}

void playMainGame(Harness& game) {
  main_game::Player(game).playToTheEnd();
}

void playBoxCutter(Harness& game) {
  for (box_cutter::Player player(game);;) player.play();
}

}  // namespace

const std::vector<PlayScreen>& playScreens() {
  static const std::vector<PlayScreen> screens{
      {"hub", "Main_LevelScreen", browseHub},
      {"main game", "XQ_PlayArea", playMainGame, trayCycle},
      {"bonus dish", "Bonus_PlayArea", playMainGame},
      {"duel", "MP_PlayArea", [](Harness& game) { duel_test::DuelPlayer(game).playToTheEnd(); }},
      {"cutter throw", "Pizza_Hit_PlayArea",
       [](Harness& game) { cutter_throw::Player(game).playAttempt(); }},
      {"slice hit", "CrustwedgeHit",
       [](Harness& game) { slice_hit::SliceHitPlayer(game).winRound(); }},
      {"slice rush", "Slice_Rush", [](Harness& game) { slice_rush::RushPlayer(game).playLevel(); }},
      {"box cutter", "Pizza_Cutter_Box", playBoxCutter},
  };
  return screens;
}

Take record(const PlayScreen& screen, std::uint32_t seed) {
  Harness game({.seed = seed});
  game.startAt([&] {
    pretendLongPlay();
    return screenNamed(screen.screen)();
  });

  // The players keep the clock themselves, so the only way to stop one is to throw.
  struct Cut {};
  Take take{screen.screen, seed};
  const Scene* scene = &game.director().runningScene();
  game.onTouch = [&](const harness::Touch& touch) { take.events.push_back({take.steps, touch}); };
  game.onStep = [&] {
    // Checked before counting, so the step that left the scene is in neither the count nor the
    // final look.
    if (&game.director().runningScene() != scene || take.steps == stepsIn(longestTake)) throw Cut();
    ++take.steps;
    take.finalLook = lookOf(game.director());
  };
  try {
    // The hooks are already set, so steps spent waiting for the screen count as part of the take.
    game.waitFor(screen.screen);
    screen.play(game);
  } catch (const Cut&) {
    return take;
  }
  return take;
}

}  // namespace bench
