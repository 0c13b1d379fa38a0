// A disk that holds only so much: SQLite's files in one folder together fail to grow past a quota,
// with the error that a full disk gives. The real thing needs a file system of its own, which a
// test may not mount. While one exists, it is what SQLite opens unless told otherwise.
#pragma once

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
  /// How many writes it has refused.
  int refusals() const { return refusals_; }

private:
  friend struct SmallDiskFile;

  std::filesystem::path folder_;
  std::uintmax_t bytes_;
  int refusals_ = 0;
  sqlite3_vfs* real_;
  struct Vfs;
  Vfs* vfs_;
};

}  // namespace platform
