// The command line.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/window_size.h"

namespace platform {

struct Options {
  std::optional<WindowSize> size;
  std::filesystem::path saveFolder;
  /// The help or the version, if one was asked for: print it in place of playing.
  std::optional<std::string> answer;
};

/// Tells the user, in one line, what is wrong with the command line.
class OptionError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// Throws OptionError.
Options parseOptions(int argc, const char* const* argv, const std::string& version);

}  // namespace platform
