// The planner for sound: one job for each score and each recipe in the sound folder.
#pragma once

#include <filesystem>
#include <vector>

#include "bake/job.h"

namespace bake {

/// Reads `assets`/sound. A mistake in a source throws here, with its file and line.
std::vector<Job> planSounds(const std::filesystem::path& assets);

}  // namespace bake
