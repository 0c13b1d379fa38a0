// The levels: that their motions run as written, and that every one of them can be won.
#include "cutter_throw/level_layouts.h"
#include "cutter_throw_test.h"
#include "players/cutter_throw_player.h"

namespace {

using engine::Vec2;
using harness::tall;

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

/// Plays five levels in a row, from the one given.
class CutterThrowLevels : public CutterThrowTest, public testing::WithParamInterface<int> {};

TEST_P(CutterThrowLevels, CanBeWon) {
  startLevel(GetParam());
  cutter_throw::Player player(game);
  for (int level = GetParam(); level < GetParam() + 5; ++level) {
    ASSERT_GT(player.playUntilWon(20), 0) << "level " << level;
    EXPECT_EQ(app::keys::PHLevelOpen.read(), level + 1);
    game.tapOn("LF_Next.png");
    ASSERT_TRUE(game.waitFor(level == cutter_throw::levelCount ? grid : playArea));
  }
}

INSTANTIATE_TEST_SUITE_P(All, CutterThrowLevels, testing::Range(1, cutter_throw::levelCount, 5),
                         testing::PrintToStringParamName());

}  // namespace
