// A file of the game is missing or malformed. Nothing recovers from this: the program's entry point
// prints the message, shows it in a box where it has opened a display, and exits.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class AssetError : public std::runtime_error {
public:
  AssetError(const std::string& file, const std::string& problem)
      : AssetError(file, "bad asset \"" + file + "\": " + problem, FullMessage{}) {}

  /// An index that does not end with the closing line that the baker writes, as when it was cut
  /// short. It is named itself, since the name on its last line may be only half a name.
  static AssetError damagedIndex(const std::string& index) {
    return {index, index + " is damaged: it ends before its closing line", FullMessage{}};
  }

  /// The name of the file, without its folder.
  const std::string& file() const { return file_; }

private:
  struct FullMessage {};
  AssetError(const std::string& file, const std::string& message, FullMessage /*tag*/)
      : std::runtime_error(message), file_(file) {}

  std::string file_;
};

}  // namespace engine
