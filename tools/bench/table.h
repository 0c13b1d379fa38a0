// The budgets, and the Markdown tables that hold the readings against them.
#pragma once

#include <utility>

#include "bench/readings.h"

namespace bench {

struct Results {
  using Named = std::vector<std::pair<std::string, Readings>>;

  Readings floorStart;
  Readings gameStart;
  Readings floor;
  Readings tours;
  Named plays;
  Named builds;
};

void printBudgets(const Results& results);
/// Slowest first.
void printBuildTimes(const Results& results);

}  // namespace bench
