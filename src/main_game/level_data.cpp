/*
 * Reads a level's entry, checks it, and copies it into the globals that the screens share. A bad
 * target fails in readLevel(), before loadSelectedLevel() has changed any global.
 */
#include "main_game/level_data.h"

#include <fmt/core.h>

#include "app/globals.h"
#include "app/save_keys.h"
#include "main_game/rules.h"

namespace main_game {

using app::globals;
using engine::Plist;

namespace {

constexpr int largestOrder = 99;

Target readTarget(const Plist& entry, int kinds) {
  const Plist which = entry["WhichPizza"];
  const int kind = which.asInt(1, mixedKind);
  // A mixed target needs at least two kinds. In a level with two kinds, targets of kind 1, kind 2
  // or mixed pass; in a level with one, mixed is refused.
  const bool canBeMade = kind == mixedKind ? kinds > 1 : kind <= kinds;
  if (!canBeMade) which.fail("is a pizza that this level cannot make");
  return {.kind = kind, .count = entry["TotalCollect"].asInt(1, largestOrder)};
}

}  // namespace

Level readLevel(const Plist& file, int number) {
  const Plist entry = file[fmt::format("Level_{}", number)];
  const int targetCount = entry["TotalTarget"].asInt(1, mostTargets);
  Level level{.turns = entry["Rotatrio"].asBool()};
  for (int i = 1; i <= targetCount; ++i) {
    level.targets.push_back(readTarget(entry[fmt::format("Target{}", i)], kindsInLevel(number)));
  }
  return level;
}

void loadSelectedLevel() {
  const Level level = readLevel(Plist::load("CrustwedgeData.plist"), globals.isSelectedLevel);
  globals.isTotalPizzaTask = static_cast<int>(level.targets.size());
  globals.isPizzaRotate = level.turns;
  // The global slots count from 1 and the vector from 0. Slots past isTotalPizzaTask keep their
  // old values, so readers must stop at that count.
  for (int i = 1; i <= globals.isTotalPizzaTask; ++i) {
    globals.isHowManyQuantityMake[i] = level.targets[i - 1].count;
    globals.isWhichPizzaPattern[i] = level.targets[i - 1].kind;
  }
  globals.PizzaPattern = kindsInLevel(globals.isSelectedLevel);
}

void unlockNextLevel() {
  // Winning level 7 while 7 is the highest open level opens 8; winning level 3 again changes
  // nothing.
  if (globals.isSelectedLevel != globals.TotalLevelOpen) return;
  if (globals.TotalLevelOpen < levelCount)
    app::keys::TotalLevelOpen.write(++globals.TotalLevelOpen);
}

}  // namespace main_game
