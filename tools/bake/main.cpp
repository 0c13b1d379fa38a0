// Turns the sources in assets/ into the files that the game loads.
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "bake/oven.h"
#include "bake/planners.h"
#include "bake/sound/plan.h"
#include "bake/source.h"

int main(int argc, char** argv) {
  std::string assets;
  std::string outputs;
  std::string stamps;
  CLI::App options("Bakes Cindrelmo's assets.");
  options.add_option("ASSETS_DIR", assets, "The sources")
      ->required()
      ->check(CLI::ExistingDirectory);
  options.add_option("OUT_DIR", outputs, "Where the baked files go")->required();
  options.add_option("--stamps", stamps, "The baker's own records; OUT_DIR.stamps by default");
  CLI11_PARSE(options, argc, argv);

  try {
    // Joining "" adds a trailing slash where there is none, and parent_path takes it off again, so
    // that `out` and `out/` both lead to `out.stamps` beside the folder.
    if (stamps.empty())
      stamps = (std::filesystem::absolute(outputs) / "").lexically_normal().parent_path() +=
          ".stamps";

    std::vector<bake::Job> jobs;
    for (const auto plan : {bake::planSounds, bake::planPictures, bake::planFonts, bake::planData})
      std::ranges::move(plan(assets), std::back_inserter(jobs));
    // Must come after the other planners, as it lists the jobs gathered so far. Its own
    // files.index is not on the list.
    jobs.push_back(bake::planFileList(jobs));

    // The digest of the running program serves as the edition, so a changed baker makes the old
    // stamps stale.
    const bake::Oven oven{outputs, stamps, bake::digest(bake::readFile("/proc/self/exe"))};
    fmt::print("Baked {} of {} files.\n", oven.bake(jobs), jobs.size());
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
