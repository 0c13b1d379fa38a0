// A file of the game is missing or malformed. Nothing recovers from this: the program's entry point
// prints the message, shows it in a box where it has opened a display, and exits.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class AssetError : public std::runtime_error {
public:
  AssetError(const std::string& file, const std::string& problem)
      : std::runtime_error("bad asset \"" + file + "\": " + problem), file_(file) {}

  /// The name of the file, without its folder.
  const std::string& file() const { return file_; }

private:
  std::string file_;
};

}  // namespace engine
