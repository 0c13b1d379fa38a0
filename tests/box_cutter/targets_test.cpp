#include "box_cutter/targets.h"

#include <gtest/gtest.h>

namespace {

using namespace box_cutter;

// These two pin the table and the bands by hand, so that a change to either is made on purpose.
TEST(BoxCutterTargets, PayByTheCutsTheyNeed) {
  int targetId = allTargets.first;
  for (const int points : {10, 20, 30, 45, 60, 75, 90, 35, 50}) {
    EXPECT_EQ(pointsFor(needsOf(targetId)), points) << targetId;
    ++targetId;
  }
}

TEST(BoxCutterTargets, GetHarderWithTheScore) {
  struct Case {
    int score, first, last;
  };
  for (const auto [score, first, last] : {Case{400, 2, 8}, Case{401, 2, 10}, Case{700, 2, 10},
                                          Case{701, 6, 10}, Case{900, 6, 10}, Case{901, 8, 10}}) {
    EXPECT_EQ(targetsAt(score).first, first) << score;
    EXPECT_EQ(targetsAt(score).last, last) << score;
  }
  EXPECT_FALSE(throwsSecondPizza(5, 749));
  EXPECT_TRUE(throwsSecondPizza(5, 750));
}

TEST(BoxCutterTargets, OneCutTooManyIsNotMadeUpForByOneTooFew) {
  const Needs needs{2, 1, 1};  // A half, a quarter and two eighths.
  EXPECT_EQ(judge({2, 1, 0}, needs), Verdict::unfinished);
  EXPECT_EQ(judge({2, 1, 1}, needs), Verdict::met);
  EXPECT_EQ(judge({2, 2, 0}, needs), Verdict::overCut);
  EXPECT_EQ(judge({4, 0, 0}, needs), Verdict::overCut);
}

}  // namespace
