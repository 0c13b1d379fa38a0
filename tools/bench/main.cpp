// Measures the game beside a bare SDL program, each in fresh processes and turn about, and prints
// a table of the budgets. It is a benchmark, not a test: a missed budget is only reported.
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <SDL_image.h>
#include <fmt/core.h>

#include "bench/every_screen.h"
#include "bench/gauges.h"
#include "bench/recording.h"
#include "bench/table.h"
#include "harness/temporary_folder.h"
#include "platform/folders.h"
#include "platform/graphics/sdl_support.h"
#include "platform/quiet_stderr.h"

namespace {

using namespace bench;
namespace fs = std::filesystem;

/// A start is short and varies much, so each round makes several.
constexpr int startsInRound = 15;

/// Settles the drivers for all the measured processes, and says what they draw in.
std::string chooseDrivers() {
  const platform::QuietStderr quiet;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) platform::drawing::fail("cannot start video");
  const std::string driver = SDL_GetCurrentVideoDriver();
  SDL_Quit();
  setenv("SDL_VIDEODRIVER", driver.c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  return driver == "offscreen" ? "SDL's offscreen driver" : "a real window (" + driver + ")";
}

/// One of the game's pictures, at the very size that the floor draws it.
fs::path pictureForFloor(const std::string& name, int width, int height, const fs::path& folder) {
  using Surface = platform::drawing::Owned<SDL_Surface>;
  const Surface baked(IMG_Load((platform::assetFolder() / name).c_str()));
  if (!baked) platform::drawing::fail("cannot read " + name);
  const Surface source(SDL_ConvertSurfaceFormat(baked.get(), SDL_PIXELFORMAT_RGBA32, 0));
  Surface scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_SoftStretchLinear(source.get(), nullptr, scaled.get(), nullptr);
  // An opaque picture stays so, or SDL would blend it.
  scaled.reset(SDL_ConvertSurface(scaled.get(), baked->format, 0));
  fs::path file = folder / name;
  if (IMG_SavePNG(scaled.get(), file.c_str()) != 0) platform::drawing::fail("cannot write " + name);
  return file;
}

class Benchmark {
public:
  explicit Benchmark(double seconds) : seconds_(seconds) {
    for (const PlayScreen& screen : playScreens()) results_.plays.push_back({screen.title, {}});
    for (const NamedScreen& screen : everyScreen()) results_.builds.push_back({screen.name, {}});
    // Unmeasured, so that neither pays for reading the system's libraries from disk.
    Readings ignored;
    runFloor(ignored, 0);
    runGame(ignored, {"start"});
  }

  void runRound(std::uint32_t seed) {
    for (int n = 0; n < startsInRound; ++n) {
      runFloor(results_.floorStart, 0);
      runGame(results_.gameStart, {"start"});
    }
    const fs::path takeFile = folder_.path() / "take";
    for (std::size_t n = 0; n < playScreens().size(); ++n) {
      const PlayScreen& screen = playScreens()[n];
      record(screen, seed).save(takeFile);
      if (n % 3 == 0) runFloor(results_.floor, engine::stepsIn(seconds_));
      runGame(results_.plays[n].second,
              {"play", takeFile, std::to_string(std::max(seconds_, screen.cycle))});
    }
    runGame(results_.tours, {"tour"});
    for (auto& [screen, readings] : results_.builds) runGame(readings, {"build", screen});
  }

  const Results& results() const { return results_; }

private:
  void runFloor(Readings& readings, int frames) const {
    readings.gather({programs_ / "bench_floor", background_, sprite_, std::to_string(frames)});
  }

  /// Always a first launch, which has the most to save.
  void runGame(Readings& readings, std::vector<std::string> job) const {
    const harness::TemporaryFolder save;
    job.insert(job.begin(), {programs_ / "bench_game", save.path()});
    readings.gather(job);
  }

  double seconds_;
  fs::path programs_ = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "libexec";
  harness::TemporaryFolder folder_;
  fs::path background_ = pictureForFloor("LS_BG.png", windowWidth, windowHeight, folder_.path());
  fs::path sprite_ = pictureForFloor("XQ_PA_BasePlate.png", 140, 140, folder_.path());
  Results results_;
};

}  // namespace

int main(int argc, char** argv) {
  int rounds = 3;
  double seconds = 6;
  bool listsScreens = false;
  CLI::App arguments("Measures Cindrelmo beside a bare SDL program.");
  arguments.add_option("--rounds", rounds, "How often to measure everything")
      ->check(CLI::PositiveNumber);
  arguments.add_option("--seconds", seconds, "Of play on each screen, in each round")
      ->check(CLI::Range(1.0, 60.0));
  arguments.add_flag("--screens", listsScreens, "Also list the time to build each screen");
  CLI11_PARSE(arguments, argc, argv);

  try {
    const std::string window = chooseDrivers();
    Benchmark benchmark(seconds);
    for (int round = 1; round <= rounds; ++round) {
      fmt::print(stderr, "round {} of {}\n", round, rounds);
      benchmark.runRound(round);
    }
    fmt::print("Drawn at {} × {} in {}; rounds: {}.\n\n", windowWidth, windowHeight, window,
               rounds);
    printBudgets(benchmark.results());
    if (listsScreens) {
      fmt::print("\n");
      printBuildTimes(benchmark.results());
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
