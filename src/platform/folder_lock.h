// Keeps a second copy of the game off the save folder that a first one plays on, where the two
// would write over each other's progress. The system lets go of the lock when the process ends,
// however it ends. The entry point holds it while the game plays, from before the save opens until
// after it has closed.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace platform {

class AlreadyRunning : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class FolderLock {
public:
  /// Makes the folder if need be. Throws AlreadyRunning if another process holds it. A folder that
  /// cannot be made or locked leaves play unguarded; the save tells of its own trouble.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

private:
  int descriptor_ = -1;
};

}  // namespace platform
