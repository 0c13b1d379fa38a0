// The player's progress: an SQLite file, mirrored in memory so that reading costs nothing. Trouble
// with the file never stops the game. The desktop owns the game's.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "engine/services.h"
#include "platform/disk_sync.h"
#include "platform/stored_values.h"

namespace platform {

class Database;

class SaveFile : public engine::Store {
public:
  using Value = StoredValue;

  /// A line for the player: a short sentence, then ": " and the details.
  struct Warning {
    std::string line;
    /// Whether it says that progress is, or is not, being saved. Each such line outdates the one
    /// before it.
    bool aboutSaving = false;
  };

  static constexpr const char* fileName = "save.sqlite";
  /// Long enough to read a notice, short enough that the player soon learns how the save stands.
  static constexpr std::chrono::seconds noticePause{2};

  /// Makes the folder if need be. `warn` is told when a damaged file is set aside, when a copy is
  /// kept of a save whose values are about to be reset, and each time saving stops or starts
  /// working again, so that the last line about saving says how it stands. Those come at most
  /// every `noticePause`, and a save that works again is told only once it has worked for that
  /// long without a failure: a disk at the edge, which fails on every other write, says that it
  /// cannot save and then says nothing more until it holds.
  ///
  /// A file that cannot be opened, for want of room or for any other trouble that may pass, is
  /// tried again on the disk's thread, at most once a second while there is progress to keep.
  /// Once it opens, what the game has written since goes in, as long as the file still holds what
  /// the game read of it. A damaged file is set aside only here, at the start.
  SaveFile(const std::filesystem::path& folder, std::function<void(const Warning&)> warn);
  /// Flushes, after one more try at a file that could not be opened.
  ~SaveFile() override;

  bool holds(const std::string& key, engine::ValueKind kind) const override;
  bool readBool(const std::string& key) const override { return readStored<bool>(values_, key); }
  int readInt(const std::string& key) const override { return readStored<int>(values_, key); }
  std::string readText(const std::string& key) const override {
    return readStored<std::string>(values_, key);
  }

  void writeBool(const std::string& key, bool value) override { write(key, value); }
  void writeInt(const std::string& key, int value) override { write(key, value); }
  void writeText(const std::string& key, const std::string& value) override { write(key, value); }
  /// Saves all changes or none. Those that fail are tried again along with the next change.
  void flush() override;
  /// What has been flushed is safe from a kill; this also makes it safe from a power cut, without
  /// waiting for the disk, and keeps the log short. It also takes in a file that has opened at
  /// last, and tells a change of whether progress is saved that had to wait. The main loop calls
  /// it after each frame.
  void syncToDisk();

  const StoredValues& values() const { return values_; }

private:
  /// A connection that has read the file.
  struct OpenFile {
    std::unique_ptr<Database> database;
    StoredValues values;
    std::set<std::string> misfits;
  };
  /// How a try on the disk's thread at a file that could not be opened went.
  struct Reopening {
    std::optional<OpenFile> opened;
    bool mayPass = true;  ///< When it failed: whether trying again may help.
  };

  void write(const std::string& key, const Value& value);
  OpenFile openFile();
  void open();
  void workOnDisk();
  void reopenOnDisk();
  void askToReopen();
  void takeReopened(bool waiting);
  void keepTryingToOpen();
  std::filesystem::path nextNameAside() const;
  void setAside();
  void keepCopyBeforeReset();
  void loadWithoutWriting();
  void commit();
  void writeUnsaved();
  void pushLogToDisk();
  void saveFailed(const std::string& reason);
  void tellWhetherSaving();

  std::filesystem::path file_;
  std::function<void(const Warning&)> warn_;
  std::unique_ptr<Database> database_;   ///< Null if the file cannot be written.
  std::unique_ptr<Database> logFolder_;  ///< Used only by the disk's thread.
  std::atomic<int> logFrames_ = 0;
  // Handed between the game's thread and the disk's.
  std::mutex reopeningMutex_;
  std::condition_variable reopened_;
  bool reopenWanted_ = false;
  std::optional<Reopening> reopening_;
  DiskSync diskWork_{[this] { workOnDisk(); }};
  /// While the file is not open: whether to try it again, when that was last done, whether a try
  /// is under way, and what the game read of the file, which is all that it may write over.
  bool reopens_ = false;
  std::chrono::steady_clock::time_point lastOpening_;
  bool reopeningUnderWay_ = false;
  StoredValues readWhileClosed_;
  StoredValues values_;
  /// Keys whose rows in the file hold what does not read as the type that is now being written.
  std::set<std::string> misfits_;
  std::set<std::string> unsaved_;
  bool changedSinceFlush_ = false;
  bool committedSinceSync_ = false;
  /// Whether the last try to save worked, and why it failed if it did not; what the player was
  /// last told, where nothing told reads as saving; and when saving last failed.
  bool saving_ = true;
  std::string failure_;
  bool toldSaving_ = true;
  std::optional<std::chrono::steady_clock::time_point> lastTold_;
  std::chrono::steady_clock::time_point lastFailure_;
};

}  // namespace platform
