#include "monkey/monkey.h"

#include <csignal>
#include <set>

#include <sys/mman.h>
#include <sys/wait.h>

#include "engine/actions.h"
#include "engine/director.h"
#include "harness/temporary_folder.h"
#include "platform/save_file.h"
#include "slice_rush/rules.h"
#include "support/game_test.h"

namespace {

constexpr engine::Seconds minute = 60;

const std::set<std::string> everyScreen{
    // The shell
    "Splace_Screen", "Main_Screen", "Main_LevelScreen", "SettingScreen_View", "PizzaHit_Loading",
    // The main game
    "FitSlice_LevelScreen", "Objective_Screen", "XQ_PlayArea", "Pause_Screen", "XQ_Level_Complate",
    "Times_Up", "XQ_Level_Screen", "Bonus_Selection", "Bonus_PlayArea",
    // The duel
    "MP_Tutorial", "MP_Tutorial2", "ChangeProfileScreen", "MultiPlayArea_Start", "MP_PlayArea",
    "LevelFail",
    // The cutter throw
    "Pizza_Hit_LevelScreen", "Pizza_Hit_PlayArea", "Pizza_Hit_LevelFailed", "Pizza_Hit_ShopScreen",
    // The slice hit
    "CrustwedgeHit", "SliceHit_PauseScreen", "SliceHit_LevelOver", "SliceHit_SelectSlice_View",
    // The slice rush
    "SliceRush_LevelScreen", "Slice_Rush", "SliceRush_LevelCompletion", "SliceRush_LevelFiled",
    // The box cutter
    "Pizza_Cutter_Box", "PizzaCutter_GameOver"};

// A failure names its seed and the time, which `monkey --seed N --minutes M --trace T` replays.
TEST(Monkey, ReachesEveryScreenAndBreaksNothing) {
  constexpr std::uint32_t fewestSeeds = 8;
  constexpr std::uint32_t mostSeeds = 200;
  std::set<std::string> unseen = everyScreen;
  for (std::uint32_t seed = 1; seed <= fewestSeeds || (!unseen.empty() && seed <= mostSeeds);
       ++seed) {
    std::printf("seed %u\n", seed);
    std::fflush(stdout);
    monkey::Monkey monkey(seed);
    monkey.play(20 * minute);
    for (const auto& [screen, visits] : monkey.watchdog().visits()) unseen.erase(screen);
  }
  EXPECT_THAT(unseen, testing::IsEmpty());
}

// A fixed budget of 100 game-hours on seeds of their own, one test for each, so that ctest plays
// them side by side. A fault of fast hands can take hundreds of hours of play to appear.
constexpr std::uint32_t firstBudgetSeed = 1001;
constexpr std::uint32_t budgetSeeds = 50;
constexpr engine::Seconds budgetOfASeed = 2 * 60 * minute;

class Budget : public testing::TestWithParam<std::uint32_t> {};

TEST_P(Budget, BreaksNothingInTwoHours) {
  monkey::Monkey monkey(GetParam());
  monkey.play(budgetOfASeed);
  EXPECT_GE(monkey.watchdog().time(), budgetOfASeed);
}

INSTANTIATE_TEST_SUITE_P(Monkey, Budget,
                         testing::Range(firstBudgetSeed, firstBudgetSeed + budgetSeeds),
                         [](const auto& seed) { return "seed" + std::to_string(seed.param); });

/// Switches input off as it is built, and on again `off` seconds later.
engine::ScenePtr sceneWithoutInputFor(engine::Seconds off) {
  engine::director().setInputEnabled(false);
  auto scene = std::make_unique<engine::Scene>();
  scene->run(engine::sequence(engine::delay(off),
                              engine::call([] { engine::director().setInputEnabled(true); })));
  return scene;
}

// The splash rightly keeps input off for three seconds; a board handed back with input off comes to
// life only when its next piece lands by itself, some five seconds later. The spell is measured at
// every step, not only when the watchdog looks at the scene.
TEST(Watchdog, CallsInputThatStaysOffLongerThanAnyScreenKeepsItADeadEnd) {
  const struct {
    engine::Seconds off;
    bool isDeadEnd;
  } cases[] = {{3.0, false}, {3.9, false}, {4.1, true}, {4.9, true}, {60, true}};
  for (const auto& [spell, isDeadEnd] : cases) {
    const engine::Seconds off = spell;
    SCOPED_TRACE(off);
    harness::Harness game;
    game.startAt([off] { return sceneWithoutInputFor(off); });
    monkey::Watchdog watchdog(game);
    const auto play = [&] {
      for (int step = engine::stepsIn(off + 1); step > 0; --step) {
        game.step();
        watchdog.check();
      }
    };
    if (isDeadEnd) {
      EXPECT_THAT(play, testing::ThrowsMessage<std::runtime_error>(
                            testing::StartsWith("input stays off, since 0.00 s")));
    } else {
      EXPECT_NO_THROW(play());
      EXPECT_NEAR(watchdog.longestSpells().at(""), off, engine::stepTime * 1.5);
    }
  }
}

// Levels and duels are won one at a time, and nothing that was won is taken back.
TEST(Watchdog, CallsSavedProgressThatFallsOrLeapsAFault) {
  const struct {
    const char* key;
    std::vector<int> values;
    std::string fault;
  } cases[] = {
      {"TotalLevelOpen", {2, 3, 4}, ""},
      {"TotalLevelOpen", {2, 4}, "TotalLevelOpen rose from 2 to 4 at once"},
      {"UserWinning", {1, 2, 2}, ""},
      {"UserWinning", {1, 3}, "UserWinning rose from 1 to 3 at once"},
      {"SRSelectedLevel", {2, 1}, "SRSelectedLevel fell from 2 to 1"},
      {"PHLevelOpen", {2, 1}, "PHLevelOpen fell from 2 to 1"},
      // A run of the slice hit goes on after a video, so its best round may leap.
      {"PizzaHitLevel", {4, 9}, ""},
      {"PizzaHitLevel", {4, 3}, "PizzaHitLevel fell from 4 to 3"},
  };
  for (const auto& testCase : cases) {
    const auto& [key, values, fault] = testCase;
    SCOPED_TRACE(key + testing::PrintToString(values));
    harness::Harness game;
    game.startAt([] { return std::make_unique<engine::Scene>(); });
    monkey::Watchdog watchdog(game);
    const auto play = [&] {
      for (const int value : testCase.values) {
        game.store().writeInt(testCase.key, value);
        for (int step = 0; step < engine::stepsPerSecond; ++step) {
          game.step();
          watchdog.check();
        }
      }
    };
    if (fault.empty()) {
      EXPECT_NO_THROW(play());
    } else {
      EXPECT_THAT(play, testing::ThrowsMessage<std::runtime_error>(fault));
    }
  }
}

TEST(Monkey, TheSameSeedAndTouchesGiveTheSameGame) {
  const auto outcome = [](std::uint32_t seed) {
    monkey::Monkey monkey(seed);
    monkey.play(15 * minute);
    return std::pair(monkey.watchdog().fingerprint(), monkey.game().saveFile().values());
  };
  const auto first = outcome(101);
  const auto second = outcome(102);
  EXPECT_NE(first.first, second.first);
  EXPECT_EQ(outcome(101), first);
  EXPECT_EQ(outcome(102), second);
}

/// Launches the game and sends slices to the plates for ever, telling the coins after each tap.
[[noreturn]] void earnCoins(const std::string& saveFolder, volatile int& coins) {
  harness::Harness game({.saveFolder = saveFolder});
  for (;;) {
    game.startAt([] { return app::routes().mainGameMenu(); });
    game.wait(1);
    game.tapOn("MS_PlayBtn.png");
    game.waitFor("Objective_Screen");
    game.tapOn("XQ_OB_OK.png");
    game.waitFor("XQ_PlayArea");
    for (std::size_t turn = 0; game.screen() == "XQ_PlayArea"; ++turn) {
      game.tap(game.view().pictures("XQ_PA_BasePlate").at(turn % 6).center());
      game.wait(0.5);
      coins = app::globals.ScoreCNT;
    }
  }
}

TEST(Kill, DuringTheFirstLaunchOrPlayLosesNothingThatWasSaved) {
  void* page =
      mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  volatile int& coins = *static_cast<int*>(page);
  engine::Random random(1);
  int killsBeforePlay = 0;
  int killsInPlay = 0;
  // The delays grow until, however busy the machine is, enough of the kills have landed in play.
  for (int longestDelay = 2000; killsInPlay < 20; longestDelay += longestDelay / 20) {
    ASSERT_LT(longestDelay, 10'000'000) << "play never began";
    const harness::TemporaryFolder folder;
    coins = 0;
    const pid_t player = fork();
    ASSERT_GE(player, 0);
    if (player == 0) earnCoins(folder.path(), coins);
    usleep(random.integer(0, longestDelay));
    kill(player, SIGKILL);
    int status = 0;
    waitpid(player, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ++(coins == 0 ? killsBeforePlay : killsInPlay);

    const platform::SaveFile opened(folder.path(),
                                    [](const auto& warning) { ADD_FAILURE() << warning.line; });
    harness::Harness game({.saveFolder = folder.path()});
    game.start();
    ASSERT_GE(app::globals.ScoreCNT, std::max(150, int{coins}));
    ASSERT_EQ(game.store().readInt("SRLevelHint"), slice_rush::startingChillis);
  }
  EXPECT_GT(killsBeforePlay, 0);
  munmap(page, sizeof(int));
}

}  // namespace
