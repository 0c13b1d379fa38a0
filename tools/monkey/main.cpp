// Lets the monkey loose for as long as asked, and tells which screens it reached. Build it with the
// sanitize preset, so that memory faults and leaks count too.
#include <algorithm>
#include <cstdio>
#include <limits>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "monkey/monkey.h"

int main(int argc, char** argv) {
  std::uint32_t firstSeed = 1;
  std::uint32_t seeds = 1;
  double minutes = 30;
  double traceFrom = std::numeric_limits<double>::infinity();
  CLI::App arguments("Plays Cindrelmo at random.");
  arguments.add_option("--seed", firstSeed, "The first seed");
  arguments.add_option("--seeds", seeds, "How many seeds, one after another");
  arguments.add_option("--minutes", minutes, "Of game time for each seed");
  arguments.add_option("--trace", traceFrom,
                       "From this many seconds on, print each gesture and change of screen");
  CLI11_PARSE(arguments, argc, argv);

  std::map<std::string, int> visits;
  std::map<std::string, double> spells;
  int faults = 0;
  for (std::uint32_t seed = firstSeed; seed - firstSeed < seeds; ++seed) {
    // Said first, because a sanitizer's report ends the program.
    fmt::print("seed {}\n", seed);
    std::fflush(stdout);
    try {
      monkey::Monkey monkey(seed);
      monkey.traceFrom(traceFrom);
      monkey.play(minutes * 60);
      for (const auto& [screen, count] : monkey.watchdog().visits()) visits[screen] += count;
      for (const auto& [screen, spell] : monkey.watchdog().longestSpells())
        spells[screen] = std::max(spells[screen], spell);
    } catch (const std::exception& fault) {
      fmt::print("FAULT: {}\n", fault.what());
      ++faults;
    }
  }
  for (const auto& [screen, count] : visits) fmt::print("{:7} {}\n", count, screen);
  for (const auto& [screen, spell] : spells)
    fmt::print("{:7.2f} s without input from {}\n", spell, screen);
  fmt::print("{} screens, {} faults\n", visits.size(), faults);
  return faults == 0 ? 0 : 1;
}
