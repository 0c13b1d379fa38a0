// Where the game's files are on this machine.
#pragma once

#include <filesystem>

namespace platform {

/// The baked pictures, sounds and data. They are found from the running executable, so neither the
/// working directory nor the installation prefix matters.
std::filesystem::path assetFolder();

/// The game's folder in the user's XDG data folder. Empty if the user has no home.
std::filesystem::path defaultSaveFolder();

}  // namespace platform
