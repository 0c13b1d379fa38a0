// Keeps a folder of baked files up to date with a list of jobs. A stamp for each file, in a folder
// of its own, records what the file was made from.
#pragma once

#include <vector>

#include "bake/job.h"

namespace bake {

struct Oven {
  std::filesystem::path outputs;
  std::filesystem::path stamps;
  /// Tells one build of the baker from another; a new one redoes everything.
  std::string edition;

  /// Runs the stale jobs side by side, deletes the files it once made that no job makes now, and
  /// returns how many jobs ran. If some fail, it finishes the others and throws all the messages.
  int bake(const std::vector<Job>& jobs) const;
};

/// A short text that changes whenever the contents do.
std::string digest(const std::string& contents);

}  // namespace bake
