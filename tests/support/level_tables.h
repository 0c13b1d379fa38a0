// For the games with levels: shards of levels for the tests that play them all, and the check that
// a game's level tables hold each of its levels once and nothing beyond, all following its
// levelCount.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

struct LevelShard {
  int first;
  int last;
};

inline void PrintTo(const LevelShard& shard, std::ostream* out) {
  *out << shard.first << "_to_" << shard.last;
}

/// Levels 1 to levelCount, `size` to a shard; the last shard takes what is left. Each shard is a
/// test case of its own, so that the cases run in parallel.
inline auto levelShards(int levelCount, int size) {
  std::vector<LevelShard> shards;
  for (int first = 1; first <= levelCount; first += size) {
    shards.push_back({first, std::min(first + size - 1, levelCount)});
  }
  return testing::ValuesIn(shards);
}

/// Fails, naming them, on the levels from 1 to levelCount that `table` lacks, and on whatever else
/// it holds. `nameOf` gives a level's name in the table.
inline void expectEachLevelOnce(const std::vector<std::string>& table, int levelCount,
                                const std::function<std::string(int)>& nameOf,
                                const std::string& tableName) {
  std::set<std::string> wanted;
  for (int level = 1; level <= levelCount; ++level) wanted.insert(nameOf(level));
  const std::set<std::string> found(table.begin(), table.end());
  std::vector<std::string> missing;
  std::vector<std::string> extra;
  std::ranges::set_difference(wanted, found, std::back_inserter(missing));
  std::ranges::set_difference(found, wanted, std::back_inserter(extra));
  EXPECT_THAT(missing, testing::IsEmpty())
      << tableName << " lacks levels that levelCount (" << levelCount << ") counts";
  EXPECT_THAT(extra, testing::IsEmpty())
      << tableName << " holds levels beyond levelCount (" << levelCount << "), or entries that are "
      << "not levels";
  EXPECT_EQ(table.size(), found.size()) << tableName << " holds a level twice";
}
