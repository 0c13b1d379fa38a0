/*
 * Works out the folders from the running executable and the user's environment, without checking
 * that they exist.
 */
#include "platform/folders.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

/// The XDG rules say to ignore a variable that is empty or relative.
fs::path folderInVariable(const char* name) {
  const char* value = std::getenv(name);
  return value && fs::path(value).is_absolute() ? value : "";
}

fs::path homeFolder() {
  // HOME comes before the user database, which is asked only when the variable is of no use.
  if (fs::path home = folderInVariable("HOME"); !home.empty()) return home;
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_dir : "";
}

}  // namespace

fs::path assetFolder() {
  // Up from the file to its folder and then to the prefix: /opt/game/bin/play gives
  // /opt/game/share/cindrelmo.
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "cindrelmo";
}

fs::path defaultSaveFolder() {
  if (const fs::path data = folderInVariable("XDG_DATA_HOME"); !data.empty())
    return data / "cindrelmo";
  const fs::path home = homeFolder();
  return home.empty() ? home : home / ".local" / "share" / "cindrelmo";
}

}  // namespace platform
