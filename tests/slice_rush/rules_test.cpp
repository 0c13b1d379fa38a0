/*
 * Checks the rules of play and the level tables apart from the screens. Slots and picker are
 * driven directly, the picker through a function that supplies its random numbers, so a test can
 * script each draw or use a seeded generator. The level tests then hold the code's table, the
 * level file and the save's range against levelCount.
 */
#include <deque>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/save_keys.h"
#include "engine/asset_error.h"
#include "engine/plist.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "harness/harness.h"
#include "slice_rush/levels.h"
#include "slice_rush/pizza_slots.h"
#include "slice_rush/topping_picker.h"
#include "support/level_tables.h"

namespace slice_rush {
namespace {

using Landing = PizzaSlots::Landing;

// Each case starts with empty slots and lands three toppings. A match makes room again, so a
// fourth slice is placed; without one the three slots stay full and the fourth finds no room.
// Counts matter: {5, 3, 3} holds the same toppings as {5, 5, 3} but is no match.
TEST(PizzaSlotsRules, ASliceMatchesAnyCombinationInAnyOrderButRepeatsCount) {
  const Combinations combinations{{5, 5, 3}, {1, 2, 4}, {7, 8, 8}};
  const std::pair<Combination, bool> cases[] = {
      {{3, 5, 5}, true},  {{5, 3, 5}, true},  {{4, 1, 2}, true},  {{8, 7, 8}, true},
      {{5, 3, 3}, false}, {{5, 5, 5}, false}, {{5, 5, 4}, false}, {{7, 7, 8}, false}};
  for (const auto& [toppings, matches] : cases) {
    SCOPED_TRACE(testing::PrintToString(toppings));
    PizzaSlots slots;
    EXPECT_EQ(slots.land(2, toppings[0], combinations).outcome, Landing::placed);
    EXPECT_EQ(slots.land(2, toppings[1], combinations).slot, 1);
    EXPECT_EQ(slots.land(2, toppings[2], combinations).outcome,
              matches ? Landing::matched : Landing::placed);
    EXPECT_EQ(slots.land(2, 1, combinations).outcome, matches ? Landing::placed : Landing::noRoom);
  }
}

TEST(Picking, DrawsInAFixedOrderAndRedrawsWhatCameTwiceRunning) {
  struct Roll {
    int sides;
    int result;
  };
  // One roll picks a combination and the next a topping in it; a lone combination needs no roll.
  // In the second case 2 and 1 give 4, then 1 and 3 give 3. In the third, {2, 1}, {3, 1} draws an
  // unseen 1 from the first two combinations, then {3, 3}, {3, 3} draws the 9 that is returned.
  const struct {
    Combinations combinations;
    std::deque<Roll> rolls;
    std::vector<int> picks;
  } cases[] = {
      // After 3, 3 a third is redrawn; the redrawn 2 is then blocked in its turn.
      {{{2, 3, 3}}, {{3, 2}, {3, 3}, {3, 2}, {3, 1}, {3, 1}, {3, 2}}, {3, 3, 2, 3}},
      {{{1, 2, 3}, {4, 5, 6}}, {{2, 2}, {3, 1}, {2, 1}, {3, 3}}, {4, 3}},
      // The unseen first draw keeps the 9s from counting as a run.
      {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}},
       {{2, 1},
        {3, 1},
        {3, 3},
        {3, 3},
        {2, 2},
        {3, 1},
        {3, 3},
        {3, 3},
        {2, 1},
        {3, 2},
        {3, 3},
        {3, 3}},
       {9, 9, 9}},
  };
  for (const auto& test : cases) {
    auto rolls = test.rolls;
    ToppingPicker picker([&](int low, int high) {
      // Throws if the picker draws more often than scripted; drawing too seldom leaves rolls over,
      // which the check after the picks catches.
      const Roll roll = rolls.at(0);
      rolls.pop_front();
      EXPECT_EQ(std::pair(low, high), std::pair(1, roll.sides));
      return roll.result;
    });
    for (const int pick : test.picks) EXPECT_EQ(picker.nextTopping(test.combinations), pick);
    EXPECT_TRUE(rolls.empty());
  }
}

TEST(Picking, BringsEveryToppingThatALevelNeedsAndNoOther) {
  // A fixed seed keeps the picks the same on each run; comparing whole sets catches a missing
  // topping as well as a foreign one.
  engine::Random random(1);
  for (int level = 1; level <= levelCount; ++level) {
    const Combinations combinations = combinationsOf(level);
    std::set<int> needed;
    for (const Combination& combination : combinations)
      needed.insert(combination.begin(), combination.end());

    ToppingPicker picker([&](int low, int high) { return random.integer(low, high); });
    std::set<int> brought;
    for (int pick = 0; pick < 500; ++pick) brought.insert(picker.nextTopping(combinations));
    EXPECT_EQ(brought, needed) << "level " << level;
  }
}

TEST(LevelData, AMissingOrMalformedEntryIsABadAsset) {
  const auto data = engine::Plist::parse(R"(<plist version="1.0"><dict>
      <key>Level_1</key><dict><key>TotalTarget</key><string>many</string></dict>
      <key>Level_2</key><dict><key>TotalTarget</key><integer>-1</integer></dict>
      <key>Level_3</key><dict/>
      <key>Level_7</key><dict><key>TotalTarget</key><integer>4</integer></dict>
      </dict></plist>)",
                                         "levels.plist");
  // The good entry shows that the file itself is readable, so the errors below come from the
  // entries: text, a negative number, no target, and no entry at all for level 4.
  EXPECT_EQ(totalTargetOf(data, 7), 4);
  for (const int level : {1, 2, 3, 4}) {
    EXPECT_THAT([&] { totalTargetOf(data, level); },
                testing::ThrowsMessage<engine::AssetError>(
                    testing::HasSubstr("Level_" + std::to_string(level))));
  }
}

// A level is played only if levelCount takes it in; it needs its row in levels.cpp, its entry in
// the level file, and room in the save, which opens the levels up to the one after the last.
TEST(LevelTables, AgreeWithTheLevelCount) {
  for (int level = 1; level <= levelCount; ++level) {
    EXPECT_THAT(combinationsOf(level), testing::Not(testing::IsEmpty()))
        << "level " << level << " has no row in the table of levels.cpp";
  }

  harness::Harness game{{.width = 80, .height = 136}};
  game.startAt([] { return std::make_unique<engine::Scene>(); });
  const auto file = engine::Plist::load("SliceRush_LevelData.plist");
  expectEachLevelOnce(
      file.keys(), levelCount, [](int level) { return "Level_" + std::to_string(level); },
      "SliceRush_LevelData.plist");
  // The keys only prove that the entries exist; reading each one also proves that its target can
  // be used.
  for (int level = 1; level <= levelCount; ++level) {
    EXPECT_NO_THROW(totalTargetOf(file, level)) << "level " << level;
  }

  EXPECT_EQ(app::keys::SRSelectedLevel.lowest, 1);
  EXPECT_EQ(app::keys::SRSelectedLevel.highest, levelCount + 1)
      << "keys::SRSelectedLevel must reach the level after the last";
}

}  // namespace
}  // namespace slice_rush
