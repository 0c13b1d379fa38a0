// What a round can ask for, what it pays, and how the cuts made are judged against it.
#pragma once

namespace box_cutter {

struct Needs {
  int needHalves;     ///< Halves to make.
  int needSmallCuts;  ///< Halves to cut.
  int needExtraCuts;  ///< Small pieces to cut.

  bool operator==(const Needs&) const = default;
};

/// What has been made since the target was drawn.
struct Done {
  int doneHalves = 0;
  int doneSmallCuts = 0;
  int doneExtraCuts = 0;
};

/// Of target ids, both ends included.
struct TargetRange {
  int first;
  int last;
};

inline constexpr TargetRange allTargets{2, 10};
/// For the round after one with a second pizza.
inline constexpr TargetRange easyTargets{2, 3};

Needs needsOf(int targetId);
int pointsFor(const Needs& needs);

/// The targets that are drawn at this score.
TargetRange targetsAt(int score);
constexpr bool isTopBand(int score) {
  return score > 900;
}
/// Each round draws from 1 to this for a second pizza.
inline constexpr int secondPizzaDraws = 10;
/// `draw` is from 1 to secondPizzaDraws.
constexpr bool throwsSecondPizza(int draw, int score) {
  return draw == 5 && score > 749;
}

enum class Verdict { unfinished, met, overCut };
Verdict judge(const Done& done, const Needs& needs);

}  // namespace box_cutter
