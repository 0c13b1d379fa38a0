// The command line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/window_size.h"

namespace platform {

struct Options {
  std::optional<WindowSize> size;
  std::filesystem::path saveFolder;
  /// The help or the version, if one was asked for: print it in place of playing.
  std::optional<std::string> answer;
};

/// Throws std::invalid_argument, with one line for the user, at a bad option.
Options parseOptions(int argc, const char* const* argv, const std::string& version);

}  // namespace platform
