#include "box_cutter/targets.h"

#include <array>

namespace box_cutter {
namespace {

constexpr std::array<Needs, 9> needsTable{{
    {2, 0, 0},  // 2: two halves
    {2, 1, 0},  // 3: a half and two quarters
    {2, 2, 0},  // 4: four quarters
    {2, 2, 1},  // 5: three quarters and two eighths
    {2, 2, 2},  // 6: two quarters and four eighths
    {2, 2, 3},  // 7: a quarter and six eighths
    {2, 2, 4},  // 8: eight eighths
    {2, 1, 1},  // 9: a half, a quarter and two eighths
    {2, 1, 2},  // 10: a half and four eighths
}};

}  // namespace

Needs needsOf(int targetId) {
  return needsTable.at(targetId - allTargets.first);
}

int pointsFor(const Needs& needs) {
  return 5 * needs.needHalves + 10 * needs.needSmallCuts + 15 * needs.needExtraCuts;
}

TargetRange targetsAt(int score) {
  if (isTopBand(score)) return {8, 10};
  if (score > 700) return {6, 10};
  if (score > 400) return {2, 10};
  return {2, 8};
}

Verdict judge(const Done& done, const Needs& needs) {
  const int halves = needs.needHalves - done.doneHalves;
  const int smallCuts = needs.needSmallCuts - done.doneSmallCuts;
  const int extraCuts = needs.needExtraCuts - done.doneExtraCuts;
  if (halves < 0 || smallCuts < 0 || extraCuts < 0) return Verdict::overCut;
  return halves + smallCuts + extraCuts == 0 ? Verdict::met : Verdict::unfinished;
}

}  // namespace box_cutter
