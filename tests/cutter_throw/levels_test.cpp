// The levels: that the tables hold each of them, that their motions run as written, and that every
// one of them can be won.
#include "cutter_throw/level_layouts.h"
#include "cutter_throw/level_motions.h"
#include "cutter_throw_test.h"
#include "players/cutter_throw_player.h"
#include "support/level_tables.h"

namespace {

using cutter_throw::levelCount;
using engine::Vec2;
using harness::tall;

// A level is played only if levelCount takes it in, and shown only up to the save's highest open
// level, which is one past the last once all are won.
TEST(CutterThrowLevelTables, AgreeWithTheLevelCount) {
  std::vector<std::string> laidOut;
  for (const int level : cutter_throw::levelsLaidOut()) laidOut.push_back(std::to_string(level));
  expectEachLevelOnce(
      laidOut, levelCount, [](int level) { return std::to_string(level); },
      "The table of level_layouts.cpp");

  for (int level = levelCount + 1; level <= 2 * levelCount; ++level) {
    const cutter_throw::LevelMotions motions = cutter_throw::motionsOf(level);
    EXPECT_TRUE(motions.pizzas.empty() && motions.bombs.empty())
        << "level_motions.cpp moves level " << level << ", beyond levelCount (" << levelCount
        << ")";
  }

  EXPECT_EQ(app::keys::PHLevelOpen.lowest, 1);
  EXPECT_EQ(app::keys::PHLevelOpen.highest, levelCount + 1)
      << "keys::PHLevelOpen must reach the level after the last";
}

using CutterThrowMotions = CutterThrowTest;

TEST_F(CutterThrowMotions, ThingsAreWhereTheirScriptsSay) {
  struct Moment {
    int level;
    engine::Seconds time;
    std::vector<Vec2> pizzas;  ///< The first few.
    std::vector<Vec2> bombs;   ///< All that are in sight.
  };
  const std::vector<Moment> moments{
      {4, 0.7 + 1.5, {{668, 845}, {100, 645}}, {}},
      {13, 1.1, {{618, 640}, {384, 440}, {150, 640}, {384, 840}}, {}},
      {20, 5 * 0.8, {{150, 440}, {620, 440}, {620, 840}, {150, 840}}, {}},
      {32, 3.4, {}, {{278.7, 780}, {278.7, 560}}},
      {33, 10 * 2 + 1, {{400, 870}, {600, 870}}, {{518, 710}, {400, 550}}},
      {35, 2.4, {{100, 850}, {280, 400}}, {{94.8, 305}}},
      {41, 4.8, {}, {{291, 450}}},
      {41, 5.2, {}, {{167, 567}, {425, 706}}},
      {46, 0.4, {}, {}},
      {46, 0.5, {}, {{491, 654}, {47, 399}}},
  };
  for (const Moment& moment : moments) {
    SCOPED_TRACE(testing::Message() << "level " << moment.level << " at " << moment.time);
    buildLevel(moment.level);
    game.wait(moment.time);
    for (std::size_t i = 0; i < moment.pizzas.size(); ++i) {
      EXPECT_THAT(pizzas().at(i).center(), IsNear(tall(moment.pizzas[i]), 0.1));
    }
    ASSERT_EQ(bombs().size(), moment.bombs.size());
    for (std::size_t i = 0; i < moment.bombs.size(); ++i) {
      EXPECT_THAT(bombs()[i].center(), IsNear(tall(moment.bombs[i]), 0.1));
    }
  }
}

TEST_F(CutterThrowMotions, PizzasSpinUnlessTheLayoutStopsThem) {
  for (const auto& [level, still] : {std::pair{15, 0}, {21, 1}, {22, 7}}) {
    startLevel(level);
    EXPECT_THAT(pizzas(),
                testing::Contains(testing::Field(&harness::Seen::rotation, 0)).Times(still))
        << "level " << level;
  }
}

/// Plays a few levels in a row.
class CutterThrowLevels : public CutterThrowTest, public testing::WithParamInterface<LevelShard> {};

TEST_P(CutterThrowLevels, CanBeWon) {
  const auto [first, last] = GetParam();
  startLevel(first);
  cutter_throw::Player player(game);
  for (int level = first; level <= last; ++level) {
    ASSERT_GT(player.playUntilWon(20), 0) << "level " << level;
    EXPECT_EQ(app::keys::PHLevelOpen.read(), level + 1);
    game.tapOn("LF_Next.png");
    ASSERT_TRUE(game.waitFor(level == levelCount ? grid : playArea));
  }
}

INSTANTIATE_TEST_SUITE_P(All, CutterThrowLevels, levelShards(levelCount, 5),
                         testing::PrintToStringParamName());

}  // namespace
