// A file of the game is missing or malformed. Nothing recovers from this: the program's entry point
// prints the message and exits.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class AssetError : public std::runtime_error {
public:
  AssetError(const std::string& file, const std::string& problem)
      : std::runtime_error("bad asset \"" + file + "\": " + problem) {}
};

}  // namespace engine
