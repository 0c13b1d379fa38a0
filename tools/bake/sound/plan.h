// The planner for sound: one job for each .score and each .synth file.
#pragma once

#include <filesystem>
#include <vector>

#include "bake/job.h"

namespace bake {

/// A mistake in a source throws here, with its file and line.
std::vector<Job> planSounds(const std::filesystem::path& assets);

}  // namespace bake
