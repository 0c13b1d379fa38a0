/*
 * Prints the measured figures as Markdown tables, one with a budget and a verdict for each figure
 * and one with the build times. Limits come from the floor's medians, the first tour, the length
 * of a frame or a fixed number. A missing reading makes the lookup throw, which leaves the table
 * cut off after the rows already printed.
 */
#include "bench/table.h"

#include <algorithm>
#include <optional>

#include <fmt/core.h>

namespace bench {
namespace {

constexpr double frame = 1000.0 / 60;
/// A peak that rises by no more than this, in MB, counts as flat: the decoder's threads do not
/// overlap in the same way twice.
constexpr double flatMemory = 3;

struct Unit {
  const char* name;
  int decimals;

  // The inner braces take the number of decimals, so 0.3333 with two gives 0.33 ms.
  std::string operator()(double value) const {
    return fmt::format("{:.{}f}{}", value, decimals, name);
  }
};

constexpr Unit milliseconds{" ms", 0};
constexpr Unit fineMilliseconds{" ms", 2};
constexpr Unit megabytes{" MB", 1};
constexpr Unit count{"", 0};

struct Budget {
  double limit;
  std::string rule;
};

void printRow(const std::string& figure, Unit unit, std::optional<double> floor, double game,
              const Budget& budget) {
  // A figure equal to its limit still meets it; without a floor that cell stays blank.
  fmt::print("| {} | {} | {} | {} ({}) | {} |\n", figure, floor ? unit(*floor) : "", unit(game),
             unit(budget.limit), budget.rule, game <= budget.limit ? "yes" : "**no**");
}

// Takes a copy, so the caller's results keep their order.
Results::Named slowestFirst(Results::Named builds) {
  std::ranges::sort(builds, std::greater(),
                    [](const auto& build) { return build.second.median("buildTime"); });
  return builds;
}

}  // namespace

void printBudgets(const Results& results) {
  fmt::print("| figure | floor | game | budget | met |\n|---|--:|--:|---|---|\n");

  const double start = results.floorStart.median("startTime");
  printRow("time to the first frame", milliseconds, start, results.gameStart.median("startTime"),
           {1.25 * start, "1.25 × floor"});

  const double frameTime = results.floor.median("frameTime");
  for (const auto& [title, play] : results.plays) {
    printRow("processor time a frame: " + title, fineMilliseconds, frameTime,
             play.median("frameTime"), {1.1 * frameTime, "1.1 × floor"});
  }

  const double memory = results.floor.median("peakMemory");
  const double firstTour = results.tours.median("firstTourMemory");
  printRow("peak memory over a tour of every screen", megabytes, memory, firstTour,
           {memory + 80, "floor + 80 MB"});
  // The lower limit wins: with a floor of 100 MB and a first tour of 178 MB, the second may reach
  // 180, not 181.
  printRow("peak memory over a second tour", megabytes, memory,
           results.tours.median("secondTourMemory"),
           {std::min(firstTour + flatMemory, memory + 80), "flat"});

  // Adds the worst reading of each play, so a single read in one run is enough to miss the budget
  // of zero.
  double filesRead = 0;
  for (const auto& [title, play] : results.plays) {
    printRow("one step, 99th percentile: " + title, fineMilliseconds, {},
             play.percentile("stepTime", 99), {0.02 * frame, "2 % of a frame"});
    filesRead += play.most("filesRead");
  }

  // Needs at least one build, as the front of an empty list is undefined.
  const auto [screen, build] = slowestFirst(results.builds).front();
  printRow(fmt::format("building the slowest of {} screens, `{}`", results.builds.size(), screen),
           milliseconds, {}, build.median("buildTime"), {5 * frame, "5 frames"});
  printRow("files read during play", count, {}, filesRead, {0, "none but the save"});
}

void printBuildTimes(const Results& results) {
  fmt::print("| screen | built in |\n|---|--:|\n");
  for (const auto& [screen, build] : slowestFirst(results.builds))
    fmt::print("| `{}` | {} |\n", screen, milliseconds(build.median("buildTime")));
}

}  // namespace bench
