/*
 * Checks the rules for time and pizza kinds, the reading of level files, and whether the tables
 * that describe levels agree with one another. It then plays the levels with simulated players: a
 * careful one must win them all, and a casual one must win more of the early ones than of the late
 * ones. Seeds are derived from level numbers, so a failure can be repeated from its level alone.
 */
#include <fmt/core.h>

#include "engine/asset_error.h"
#include "engine/assets.h"
#include "engine/context.h"
#include "main_game/level_data.h"
#include "main_game/map_pins.h"
#include "main_game/rules.h"
#include "main_game_test.h"
#include "support/level_tables.h"

namespace main_game {
namespace {

using engine::Plist;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Rules, ARefilledBarRunsForWholeQuarters) {
  // The remaining share is rounded up to a quarter of the full time: 75.1 percent of 60 s becomes
  // four quarters, 60 s, while exactly 75 stays at three, 45 s.
  const std::pair<double, double> cases[] = {{100, 60}, {75.1, 60}, {75, 45}, {50.1, 45},
                                             {50, 30},  {26, 30},   {25, 15}, {10, 15}};
  for (const auto& [percent, time] : cases)
    EXPECT_EQ(timeAfterRefill(percent, 60), time) << percent;
  // 60 percent rounds up to three quarters, and three quarters of 45 is 33.75, so the seconds
  // themselves are not rounded.
  EXPECT_EQ(timeAfterRefill(60, 45), 33.75);
}

TEST(Rules, OneOddSliceMakesAMixedPizza) {
  EXPECT_EQ(pizzaKind({2, 2, 2, 2, 2, 2}), 2);
  EXPECT_EQ(pizzaKind({2, 2, 2, 2, 2, 1}), mixedKind);
  // The odd slice comes first here, so comparing the others with one another would not be enough.
  EXPECT_EQ(pizzaKind({3, 2, 2, 2, 2, 2}), mixedKind);
}

// Writes only Target1, whatever targetCount says; a count of 2 therefore produces a file whose
// Target2 is missing.
Plist fileWith(int level, int targetCount, int kind, int count) {
  return Plist::parse(fmt::format(R"(<plist version="1.0"><dict><key>Level_{}</key><dict>
      <key>TotalTarget</key><integer>{}</integer><key>Rotatrio</key><true/>
      <key>Target1</key><dict><key>WhichPizza</key><integer>{}</integer>
      <key>TotalCollect</key><integer>{}</integer></dict></dict></dict></plist>)",
                                  level, targetCount, kind, count),
                      "levels.plist");
}

TEST(LevelFile, ABadEntryIsReportedWithItsLevelAndKey) {
  // Each row has one fault, and key names the entry the message must mention. Allowed kinds depend
  // on the level: 2 and 7 are refused at level 2, though the play area tests find both wanted at
  // level 6.
  const struct {
    int level, targetCount, kind, count;
    const char* key;
  } cases[] = {{9, 4, 1, 1, "TotalTarget"},  {9, 2, 1, 1, "Target2"},
               {9, 1, 1, 0, "TotalCollect"}, {9, 1, 4, 1, "WhichPizza"},
               {8, 1, 3, 1, "WhichPizza"},   {2, 1, 2, 1, "WhichPizza"},
               {2, 1, 7, 1, "WhichPizza"}};
  for (const auto& bad : cases) {
    const Plist file = fileWith(bad.level, bad.targetCount, bad.kind, bad.count);
    EXPECT_THAT([&] { readLevel(file, bad.level); },
                ThrowsMessage<engine::AssetError>(
                    AllOf(HasSubstr(fmt::format("Level_{}", bad.level)), HasSubstr(bad.key))));
  }
  // The file is sound but holds only level 1, so asking for level 2 must name the absent entry.
  EXPECT_THAT([] { readLevel(fileWith(1, 1, 1, 1), 2); },
              ThrowsMessage<engine::AssetError>(HasSubstr("Level_2")));
}

// A level is played only if levelCount takes it in; it needs its entry in the level file, its pin
// on the map, and room in the save, which opens the levels up to the last.
TEST(LevelTables, AgreeWithTheLevelCount) {
  // A small window and an empty scene are enough, since only data and a picture's size are read.
  harness::Harness game{{.width = 80, .height = 136}};
  game.startAt([] { return std::make_unique<engine::Scene>(); });

  const Plist file = Plist::load("CrustwedgeData.plist");
  expectEachLevelOnce(
      file.keys(), levelCount, [](int level) { return fmt::format("Level_{}", level); },
      "CrustwedgeData.plist");
  for (int level = 1; level <= levelCount; ++level) {
    EXPECT_NO_THROW(readLevel(file, level)) << "level " << level;
  }

  const engine::Vec2 map = engine::assets().picture("XQ_LS_BG.png")->size;
  for (int level = 1; level <= levelCount; ++level) {
    // Levels count from 1 and pins from 0.
    const engine::Vec2 pin = mapPins[level - 1];
    EXPECT_TRUE(pin.x > 0 && pin.x < map.x && pin.y > 0 && pin.y < map.y)
        << "level " << level << "'s pin in map_pins.h, (" << pin.x << ", " << pin.y
        << "), is not on the map";
  }

  EXPECT_EQ(app::keys::TotalLevelOpen.lowest, 1);
  EXPECT_EQ(app::keys::TotalLevelOpen.highest, levelCount)
      << "keys::TotalLevelOpen must reach the last level";
}

/// A few levels in a row.
class Levels : public MainGameTest, public testing::WithParamInterface<LevelShard> {};

TEST_P(Levels, AreWonByACarefulPlayer) {
  for (int level = GetParam().first; level <= GetParam().last; ++level) {
    // Set before the level starts, so that the draws made at its start follow the seed too.
    game.setSeed(level);
    startLevel(level);
    EXPECT_TRUE(Player(game).playToTheEnd()) << "level " << level;
  }
}

INSTANTIATE_TEST_SUITE_P(All, Levels, levelShards(levelCount, 10),
                         testing::PrintToStringParamName());

using Difficulty = MainGameTest;

// Ten games a side show the trend for these seeds only: a new level file may need a wider sweep.
TEST_F(Difficulty, ACasualPlayerWinsEarlyLevelsMoreOftenThanLateOnes) {
  // Plays ten levels from first on, so the late group is 41 to 50 and levelCount must reach 50.
  const auto winsFrom = [&](int first) {
    int wins = 0;
    for (int level = first; level < first + 10; ++level) {
      game.setSeed(level);
      startLevel(level);
      // The player's slips have a seed of their own, 1000 above the game's, and a win adds 1.
      wins += Player(game, Player::casualSlips, level + 1000).playToTheEnd();
    }
    return wins;
  };
  const int early = winsFrom(1);
  const int late = winsFrom(41);
  EXPECT_GE(early, 9);
  EXPECT_GE(late, 3);
  EXPECT_LT(late, early);
}

}  // namespace
}  // namespace main_game
