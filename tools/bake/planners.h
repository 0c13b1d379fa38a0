// The jobs for everything but sound. Each planner throws if a source is wrong.
#pragma once

#include <vector>

#include "bake/job.h"

namespace bake {

/// Every picture of every recipe, and pictures.index, which holds their sizes and ends with a
/// closing line, so that the game can tell one that was cut short.
std::vector<Job> planPictures(const std::filesystem::path& assets);
/// Copies of the installed fonts that fonts.txt lists.
std::vector<Job> planFonts(const std::filesystem::path& assets);
/// Copies of the property lists.
std::vector<Job> planData(const std::filesystem::path& assets);
/// files.index, which names every file of the others that the game may ask for, a line each, and
/// ends with the same closing line. The game makes sure at start-up that all of them are there.
Job planFileList(const std::vector<Job>& jobs);

}  // namespace bake
