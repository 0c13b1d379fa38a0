// One file to bake. The planners (pictures, sounds, fonts, data) read the sources and hand out
// jobs; the oven runs those whose fingerprint has changed, side by side.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace bake {

struct Job {
  /// The name the game asks for.
  std::string output;
  /// Everything the result depends on.
  std::string fingerprint;
  /// Writes the file, or throws with a message that names the source. Runs on any thread.
  std::function<void(const std::filesystem::path& destination)> make;
};

}  // namespace bake
