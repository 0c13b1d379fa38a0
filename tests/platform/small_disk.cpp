/*
 * Puts a layer of its own between SQLite and the system's files, and refuses growth that would
 * take the folder over its quota. The constructor registers a copy of the default VFS whose xOpen
 * wraps the real file in a SmallDiskFile. The method table there hands calls on to the real file,
 * with only write() and mapShared() asking refusesGrowth() first. Databases opened meanwhile must
 * be closed before the disk is destroyed, since their files point to it.
 */
#include "platform/small_disk.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>

#include <sqlite3.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Set for as long as a disk lives; this is how xOpen, a plain function, finds it.
SmallDisk* current = nullptr;

}  // namespace

/// SQLite's own file, with the disk in front of it.
struct SmallDiskFile {
  // Must stay the first member: SQLite knows the block as a sqlite3_file, and the casts rely on
  // both having the same address.
  sqlite3_file base;
  SmallDisk* disk;
  const char* name;  ///< SQLite keeps it until the file is closed.

  // The real file follows in the same block.
  static sqlite3_file* real(sqlite3_file* file) {
    // Adding one steps over the whole shell, to the bytes that szOsFile reserves behind it.
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<SmallDiskFile*>(file) + 1);
  }
  static const sqlite3_io_methods& of(sqlite3_file* file) { return *real(file)->pMethods; }

  static int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    SmallDisk& disk = *reinterpret_cast<SmallDiskFile*>(file)->disk;
    sqlite3_int64 size = 0;
    of(file).xFileSize(real(file), &size);
    // Only the part beyond the present end counts: 512 bytes at offset 1024 of a 1200-byte file
    // grow it by 336, and a write inside the file by 0.
    const auto growth =
        static_cast<std::uintmax_t>(std::max<sqlite3_int64>(0, offset + amount - size));
    if (disk.refusesGrowth(growth)) return SQLITE_FULL;
    return of(file).xWrite(real(file), data, amount, offset);
  }

  /// The index of the log lives in a file of its own beside it, which grows as it is mapped. A real
  /// disk that has no room for it gives an error of reading and writing, not of room.
  static int mapShared(sqlite3_file* file, int region, int size, int extend,
                       void volatile** memory) {
    const SmallDiskFile& self = *reinterpret_cast<SmallDiskFile*>(file);
    // Without `extend` SQLite only asks for a region that may already exist, which takes no room.
    if (extend && self.name) {
      std::error_code absent;
      const auto found = fs::file_size(std::string(self.name) + "-shm", absent);
      const std::uintmax_t held = absent ? 0 : found;
      // Regions count from 0, so region 1 of 32768 bytes needs a file of 65536. A file that does
      // not exist yet holds 0.
      const auto wanted = static_cast<std::uintmax_t>(region + 1) * size;
      if (self.disk->refusesGrowth(wanted > held ? wanted - held : 0)) return SQLITE_IOERR_SHMSIZE;
    }
    return of(file).xShmMap(real(file), region, size, extend, memory);
  }

  // The order of the entries is that of sqlite3_io_methods. The 3 promises the last two, xFetch
  // and xUnfetch, as well.
  static constexpr sqlite3_io_methods methods{
      3,
      [](sqlite3_file* f) { return of(f).xClose(real(f)); },
      [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
        return of(f).xRead(real(f), data, amount, offset);
      },
      write,
      [](sqlite3_file* f, sqlite3_int64 size) { return of(f).xTruncate(real(f), size); },
      [](sqlite3_file* f, int flags) { return of(f).xSync(real(f), flags); },
      [](sqlite3_file* f, sqlite3_int64* size) { return of(f).xFileSize(real(f), size); },
      [](sqlite3_file* f, int lock) { return of(f).xLock(real(f), lock); },
      [](sqlite3_file* f, int lock) { return of(f).xUnlock(real(f), lock); },
      [](sqlite3_file* f, int* out) { return of(f).xCheckReservedLock(real(f), out); },
      [](sqlite3_file* f, int operation, void* argument) {
        return of(f).xFileControl(real(f), operation, argument);
      },
      [](sqlite3_file* f) { return of(f).xSectorSize(real(f)); },
      [](sqlite3_file* f) { return of(f).xDeviceCharacteristics(real(f)); },
      mapShared,
      [](sqlite3_file* f, int offset, int n, int flags) {
        return of(f).xShmLock(real(f), offset, n, flags);
      },
      [](sqlite3_file* f) { of(f).xShmBarrier(real(f)); },
      [](sqlite3_file* f, int deleting) { return of(f).xShmUnmap(real(f), deleting); },
      [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** memory) {
        return of(f).xFetch(real(f), offset, amount, memory);
      },
      [](sqlite3_file* f, sqlite3_int64 offset, void* memory) {
        return of(f).xUnfetch(real(f), offset, memory);
      },
  };
};

struct SmallDisk::Vfs : sqlite3_vfs {};

SmallDisk::SmallDisk(fs::path folder, std::uintmax_t bytes)
    : folder_(std::move(folder)), bytes_(bytes), real_(sqlite3_vfs_find(nullptr)) {
  if (current || !real_ || real_->iVersion < 3) throw std::logic_error("one small disk at a time");
  current = this;
  // The copy keeps the real functions for deleting, locating and the rest; just the fields set
  // below differ.
  vfs_ = new Vfs{*real_};
  vfs_->zName = "small-disk";
  // SQLite allocates this many bytes for each file, enough for the shell and the real file
  // together.
  vfs_->szOsFile = static_cast<int>(sizeof(SmallDiskFile)) + real_->szOsFile;
  vfs_->pAppData = real_;
  vfs_->xOpen = [](sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags,
                   int* outFlags) {
    auto* real = static_cast<sqlite3_vfs*>(vfs->pAppData);
    auto* shell = reinterpret_cast<SmallDiskFile*>(file);
    // SQLite closes a file whose methods are set, even after a failed opening, so this stays null
    // until the real file has methods of its own.
    shell->base.pMethods = nullptr;
    shell->disk = current;
    shell->name = name;
    // The log and other side files are opened through here too, but only the database itself is
    // counted and delayed.
    if (flags & SQLITE_OPEN_MAIN_DB) {
      ++current->databaseOpens_;
      std::this_thread::sleep_for(current->openDelay_.load());
    }
    const int result = real->xOpen(real, name, SmallDiskFile::real(file), flags, outFlags);
    if (SmallDiskFile::real(file)->pMethods) shell->base.pMethods = &SmallDiskFile::methods;
    return result;
  };
  // The 1 makes it the default, so code that names no VFS gets the small disk without knowing.
  sqlite3_vfs_register(vfs_, 1);
}

SmallDisk::~SmallDisk() {
  sqlite3_vfs_unregister(vfs_);
  // Makes the real one the default again, as it was before.
  sqlite3_vfs_register(real_, 1);
  delete vfs_;
  current = nullptr;
}

bool SmallDisk::refusesGrowth(std::uintmax_t growth) {
  // Landing exactly on the quota is allowed: with 900 of 1000 bytes used, 100 more pass and 101
  // are refused. Zero growth passes even when the quota is already exceeded.
  if (growth == 0 || used() + growth <= bytes_) return false;
  ++refusals_;
  return true;
}

std::uintmax_t SmallDisk::used() const {
  std::uintmax_t total = 0;
  std::error_code gone;
  // SQLite may remove a file between the listing and the question for its size; such a file is
  // left out. A missing folder counts as 0.
  for (const auto& entry : fs::directory_iterator(folder_, gone)) {
    const auto size = entry.file_size(gone);
    if (!gone) total += size;
  }
  return total;
}

}  // namespace platform
