// A disk that holds only so much: SQLite's files in one folder together fail to grow past a quota,
// with the errors that a full disk gives. The real thing needs a file system of its own, which a
// test may not mount. While one exists, it is what SQLite opens unless told otherwise.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>

struct sqlite3_vfs;

namespace platform {

class SmallDisk {
public:
  SmallDisk(std::filesystem::path folder, std::uintmax_t bytes);
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk();

  /// Of all the files in the folder.
  std::uintmax_t used() const;
  /// A quota of what is used now leaves the disk full to the last byte.
  void setRoom(std::uintmax_t bytes) { bytes_ = bytes; }
  /// How many writes it has refused.
  int refusals() const { return refusals_; }
  /// How many times a database has been opened, and how long each opening takes from now on.
  int databaseOpens() const { return databaseOpens_; }
  void slowDatabaseOpens(std::chrono::milliseconds delay) { openDelay_ = delay; }

private:
  friend struct SmallDiskFile;

  bool refusesGrowth(std::uintmax_t growth);

  std::filesystem::path folder_;
  std::atomic<std::uintmax_t> bytes_;
  std::atomic<int> refusals_ = 0;
  std::atomic<int> databaseOpens_ = 0;
  std::atomic<std::chrono::milliseconds> openDelay_{};
  sqlite3_vfs* real_;
  struct Vfs;
  Vfs* vfs_;
};

}  // namespace platform
