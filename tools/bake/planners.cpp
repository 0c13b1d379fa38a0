/*
 * Turns recipes, font lists and property lists into jobs for the oven. Planning reads the sources
 * and composes the pictures at once, while drawing and writing wait inside each job's function
 * until the oven finds it stale. The fingerprint holds what the result depends on, so a change in
 * a source shows up there. Both indexes end with the same closing line.
 */
#include "bake/planners.h"

#include <cmath>

#include <fmt/core.h>

#include "bake/bitmap.h"
#include "bake/composer.h"
#include "bake/formula.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// The last line of an index, which shows the game that it is whole. The game's engine has the
/// same (`engine::indexClosingLine`).
constexpr auto indexClosingLine = "end\n";

// Rounds halves away from zero: 33 units are 49.5 pixels, which become 50.
int pixels(double units) {
  constexpr double pixelsPerUnit = 1.5;
  return static_cast<int>(std::lround(units * pixelsPerUnit));
}

// The contents are their own fingerprint, and the function keeps a copy, since it runs after the
// planner has returned.
Job fileJob(const std::string& output, const std::string& contents) {
  return {output, contents, [contents](const fs::path& file) { writeFile(file, contents); }};
}

// Detail changes the pixels but not the units: a width of 100 units at detail 0.5 gives 75 pixels.
// Anything else that comes to affect the bitmap must join the fingerprint, or old files will pass
// for fresh.
Job pictureJob(const Order& order, const Composition& picture) {
  const int width = pixels(picture.size.width * order.detail);
  const int height = pixels(picture.size.height * order.detail);
  return {order.output, fmt::format("{} {} {} {}", width, height, order.invisible, picture.svg),
          [=](const fs::path& file) {
            try {
              Bitmap bitmap(picture.svg, width, height);
              if (bitmap.isEmpty() && !order.invisible)
                throw std::runtime_error("the picture comes out empty");
              bitmap.bleed();
              bitmap.savePng(file);
            } catch (const std::runtime_error& error) {
              // Drawing happens long after planning, so the recipe's place is added here to lead
              // back to the source.
              throw SourceError(order.place, error.what());
            }
          }};
}

}  // namespace

std::vector<Job> planPictures(const fs::path& assets) {
  std::vector<Job> jobs;
  std::map<std::string, Place> makers;
  std::string index;
  Library library;
  for (const Order& order : readRecipes(assets)) {
    // When the name is taken, emplace leaves the first maker in the map, so the message can name
    // both places.
    if (const auto [first, isNew] = makers.emplace(order.output, order.place); !isNew)
      throw SourceError(order.place, order.output + " is also made at " + first->second.text());
    try {
      const auto picture = compose(order, library);
      jobs.push_back(pictureJob(order, picture));
      // These are the composed sizes in units, before detail and the rounding to pixels.
      index += fmt::format("{}\t{}\t{}\n", toText(picture.size.width), toText(picture.size.height),
                           order.output);
    } catch (const SourceError& error) {
      throw std::runtime_error(
          fmt::format("{} (for {}, {})", error.what(), order.output, order.place.text()));
    }
  }
  jobs.push_back(fileJob("pictures.index", index + indexClosingLine));
  return jobs;
}

// The right half is a path to the font itself, not one inside assets. The whole font is read while
// planning, so that an updated one changes the fingerprint.
std::vector<Job> planFonts(const fs::path& assets) {
  std::vector<Job> jobs;
  for (const Line& line : readLines(assets / "fonts.txt")) {
    const auto halves = split(line.text, '=');
    if (halves.size() != 2) throw SourceError(line.place, "expected name = font file");
    if (!fs::is_regular_file(halves[1]))
      throw SourceError(line.place, "the font " + halves[1] + " is not installed");
    jobs.push_back(fileJob(halves[0], readFile(halves[1])));
  }
  return jobs;
}

std::vector<Job> planData(const fs::path& assets) {
  std::vector<Job> jobs;
  for (const auto& file : sourcesOfKind(assets, ".plist"))
    jobs.push_back(fileJob(file.filename(), readFile(file)));
  return jobs;
}

Job planFileList(const std::vector<Job>& jobs) {
  std::string list;
  for (const Job& job : jobs) {
    // These go to the desktop's icon theme, not to the game's folder.
    if (!job.output.starts_with("menu_icon_")) list += job.output + "\n";
  }
  return fileJob("files.index", list + indexClosingLine);
}

}  // namespace bake
