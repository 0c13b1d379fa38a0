#include "platform/save_file.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "platform/database.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

/// SQLite has no booleans, so each row names its type. In the order of SaveFile::Value.
constexpr std::array typeNames{"bool", "int", "text"};
static_assert(std::variant_size_v<SaveFile::Value> == typeNames.size());

/// The log is folded back into the file once it holds this many pages, a few dozen writes, and then
/// cut back to about their length: a disk that has room for the save is bound to have room for
/// them.
constexpr int longLogFrames = 32;
/// Every commit writes a whole page, and the save is tiny.
constexpr int pageBytes = 512;
/// Each page in the log has a header.
constexpr int longLogBytes = longLogFrames * (pageBytes + 24);
/// The least time between two tries at a file that could not be opened.
constexpr auto reopeningPause = std::chrono::seconds(1);

/// Rows that do not read as their type go into `misfits`.
std::map<std::string, SaveFile::Value> readAll(Database& database, std::set<std::string>* misfits) {
  std::map<std::string, SaveFile::Value> values;
  for (Statement row = database.prepare("SELECT key, type, value FROM progress"); row.step();) {
    const auto key = row.text(0);
    const auto type = row.text(1);
    const auto number = row.integer(2);
    const auto text = row.text(2);
    if (!key) continue;
    if (type == "bool" && number && (*number == 0 || *number == 1))
      values.emplace(*key, *number == 1);
    else if (type == "int" && number && std::in_range<int>(*number))
      values.emplace(*key, static_cast<int>(*number));
    else if (type == "text" && text)
      values.emplace(*key, *text);
    else if (misfits)
      misfits->insert(*key);
  }
  return values;
}

void checkIntegrity(Database& database) {
  Statement verdict = database.prepare("PRAGMA integrity_check(1)");
  if (!verdict.step() || verdict.text(0) != "ok")
    throw DatabaseError("the file is damaged", DatabaseError::Cause::damage);
}

void writeRow(Database& database, const std::string& key, const SaveFile::Value& value) {
  Statement& row = database.prepared("REPLACE INTO progress (key, type, value) VALUES (?, ?, ?)");
  row.bind(1, key);
  row.bind(2, typeNames.at(value.index()));
  std::visit([&](const auto& held) { row.bind(3, held); }, value);
  row.run();
}

}  // namespace

SaveFile::SaveFile(const fs::path& folder, std::function<void(const Warning&)> warn)
    : file_(folder / fileName), warn_(std::move(warn)) {
  lastOpening_ = std::chrono::steady_clock::now();
  std::error_code problem;
  fs::create_directories(folder, problem);
  if (problem) {
    saveFailed(problem.message());
    reopens_ = true;
    return;
  }
  try {
    try {
      open();
    } catch (const DatabaseError& error) {
      if (!error.isDamage()) throw;
      setAside();
      open();
    }
  } catch (const std::runtime_error& error) {
    saveFailed(error.what());
    loadWithoutWriting();
    // A damaged file that could not be set aside stays as it is.
    const auto* trouble = dynamic_cast<const DatabaseError*>(&error);
    reopens_ = trouble && !trouble->isDamage();
  }
}

SaveFile::~SaveFile() {
  takeReopened(true);
  if (!database_) {
    lastOpening_ = {};  // No frame is left to hold up.
    askToReopen();
    takeReopened(true);
  }
  commit();
}

void SaveFile::flush() {
  if (std::exchange(changedSinceFlush_, false)) commit();
}

bool SaveFile::holds(const std::string& key, engine::ValueKind kind) const {
  return holdsStored(values_, key, kind);
}

void SaveFile::write(const std::string& key, const Value& value) {
  const auto entry = values_.find(key);
  if (entry != values_.end() && entry->second == value) return;
  if (entry != values_.end() && entry->second.index() != value.index()) misfits_.insert(key);
  values_[key] = value;
  unsaved_.insert(key);
  changedSinceFlush_ = true;
}

SaveFile::OpenFile SaveFile::openFile() {
  auto database = std::make_unique<Database>(file_, Database::Access::readWrite);
  checkIntegrity(*database);
  database->execute(
      fmt::format("PRAGMA page_size = {};"
                  "PRAGMA journal_mode = WAL;"
                  "PRAGMA synchronous = NORMAL;"
                  // Once folded back, the log is cut to this length when it next starts over.
                  "PRAGMA journal_size_limit = {};"
                  "CREATE TABLE IF NOT EXISTS progress (key TEXT PRIMARY KEY, type TEXT, value) "
                  "WITHOUT ROWID",
                  pageBytes, longLogBytes)
          .c_str());
  database->watchLog([this](int frames) { logFrames_ = frames; });
  OpenFile opened;
  opened.values = readAll(*database, &opened.misfits);
  opened.database = std::move(database);
  return opened;
}

void SaveFile::open() {
  OpenFile opened = openFile();
  values_ = std::move(opened.values);
  misfits_ = std::move(opened.misfits);
  opened.database->foldLogOnClose();
  database_ = std::move(opened.database);
}

void SaveFile::keepTryingToOpen() {
  takeReopened(false);
  if (!database_) askToReopen();
}

void SaveFile::askToReopen() {
  if (!reopens_ || reopeningUnderWay_ || unsaved_.empty()) return;
  const auto now = std::chrono::steady_clock::now();
  if (now - lastOpening_ < reopeningPause) return;
  lastOpening_ = now;
  reopeningUnderWay_ = true;
  {
    const std::lock_guard lock(reopeningMutex_);
    reopenWanted_ = true;
  }
  diskWork_.request();
}

void SaveFile::workOnDisk() {
  bool reopen = false;
  {
    const std::lock_guard lock(reopeningMutex_);
    reopen = std::exchange(reopenWanted_, false);
  }
  // The log is pushed only while the file is open, and the file is reopened only while it is not.
  if (reopen)
    reopenOnDisk();
  else
    pushLogToDisk();
}

void SaveFile::reopenOnDisk() {
  Reopening reopening;
  try {
    std::error_code problem;
    fs::create_directories(file_.parent_path(), problem);
    if (!problem) reopening.opened = openFile();
  } catch (const DatabaseError& error) {
    reopening.mayPass = !error.isDamage();
  } catch (const std::exception&) {
    // Out of memory, most likely, which may pass.
  }
  {
    const std::lock_guard lock(reopeningMutex_);
    reopening_ = std::move(reopening);
  }
  reopened_.notify_all();
}

void SaveFile::takeReopened(bool waiting) {
  if (!reopeningUnderWay_) return;
  std::optional<Reopening> reopening;
  {
    std::unique_lock lock(reopeningMutex_);
    if (waiting) reopened_.wait(lock, [this] { return reopening_.has_value(); });
    reopening.swap(reopening_);
  }
  if (!reopening) return;
  reopeningUnderWay_ = false;
  if (!reopening->opened) {
    reopens_ = reopening->mayPass;  // A damaged file is left as it is, and so is the game.
    return;
  }
  OpenFile& opened = *reopening->opened;
  // The game has played on what it read of the file, or on first-launch defaults where it read
  // nothing; a file that holds anything else is not the game's to write over.
  if (opened.values != readWhileClosed_) {
    reopens_ = false;
    return;
  }
  misfits_.merge(opened.misfits);
  opened.database->foldLogOnClose();
  database_ = std::move(opened.database);
  readWhileClosed_.clear();
  commit();
}

fs::path SaveFile::nextNameAside() const {
  fs::path kept;
  for (int n = 1; kept.empty() || fs::exists(kept); ++n)
    kept = file_.parent_path() / fmt::format("damaged-{}.sqlite", n);
  return kept;
}

void SaveFile::setAside() {
  const fs::path kept = nextNameAside();
  // The log holds the newest progress, so it stays with the file it belongs to.
  for (const char* suffix : {"-wal", "-shm", ""}) {
    const fs::path part = file_.string() + suffix;
    if (fs::exists(part)) fs::rename(part, kept.string() + suffix);
  }
  warn_({fmt::format("Damaged save set aside, starting afresh: the old file is kept as {}",
                     kept.string())});
}

void SaveFile::loadWithoutWriting() {
  try {
    Database database(file_, Database::Access::readOnly);
    values_ = readAll(database, nullptr);
  } catch (const DatabaseError&) {
    values_.clear();  // Nothing to read either, and the player has been warned.
  }
  readWhileClosed_ = values_;
}

void SaveFile::keepCopyBeforeReset() {
  const bool resets =
      std::ranges::any_of(unsaved_, [&](const auto& key) { return misfits_.contains(key); });
  if (!resets) return;
  const fs::path kept = nextNameAside();
  database_->copyTo(kept);
  misfits_.clear();  // The copy holds them all.
  warn_({fmt::format("Unreadable progress reset, old save kept: the old file is kept as {}",
                     kept.string())});
}

void SaveFile::commit() {
  if (!database_) keepTryingToOpen();
  if (!database_ || unsaved_.empty()) return;
  try {
    // Nothing that the player may miss is written over before it is kept.
    keepCopyBeforeReset();
    try {
      writeUnsaved();
    } catch (const DatabaseError& error) {
      if (!error.isNoRoom()) throw;
      // Most likely the log has taken the room, so it goes back into the file first.
      database_->rollBack();
      database_->foldLog(true);
      writeUnsaved();
    }
    unsaved_.clear();
    committedSinceSync_ = true;
    saving_ = true;
    tellWhetherSaving();
  } catch (const DatabaseError& error) {
    database_->rollBack();
    saveFailed(error.what());
  }
}

void SaveFile::writeUnsaved() {
  // A lone row, which is the usual case, is a transaction by itself.
  const bool several = unsaved_.size() > 1;
  if (several) database_->prepared("BEGIN IMMEDIATE").run();
  for (const std::string& key : unsaved_) writeRow(*database_, key, values_.at(key));
  if (several) database_->prepared("COMMIT").run();
}

void SaveFile::syncToDisk() {
  if (!database_) keepTryingToOpen();
  if (std::exchange(committedSinceSync_, false)) diskWork_.request();
  tellWhetherSaving();
}

void SaveFile::pushLogToDisk() {
  const std::string log = file_.string() + "-wal";
  if (logFrames_ > longLogFrames) {
    try {
      if (!logFolder_) logFolder_ = std::make_unique<Database>(file_, Database::Access::readWrite);
      // A fold takes the log to the disk first. It never holds up the game's writes, and the first
      // write after a fold that leaves nothing behind starts the log over. Writes that come during
      // a fold are folded after it, in a shorter one.
      constexpr int mostFolds = 8;
      for (int folds = 0; folds < mostFolds; ++folds) {
        const int frames = logFrames_;
        if (logFolder_->foldLog(false) && logFrames_ == frames) break;
      }
      return;
    } catch (const DatabaseError&) {
      // Another try with the next request; a full disk is seen to by the writes themselves.
    }
  }
  if (const int descriptor = ::open(log.c_str(), O_RDONLY | O_CLOEXEC); descriptor >= 0) {
    fdatasync(descriptor);
    close(descriptor);
  }
}

void SaveFile::saveFailed(const std::string& reason) {
  saving_ = false;
  failure_ = reason;
  lastFailure_ = std::chrono::steady_clock::now();
  tellWhetherSaving();
}

void SaveFile::tellWhetherSaving() {
  if (saving_ == toldSaving_) return;
  const auto now = std::chrono::steady_clock::now();
  // A change soon after the last notice waits for the pause to end, and is told then if it still
  // stands. A save that works again must also have held since its last failure, so that a disk
  // that fails on every other write is not told as working.
  if (lastTold_ && now - *lastTold_ < noticePause) return;
  if (saving_ && now - lastFailure_ < noticePause) return;
  toldSaving_ = saving_;
  lastTold_ = now;
  warn_({saving_ ? fmt::format("Your progress is saved again: {}", file_.string())
                 : fmt::format("Your progress cannot be saved: {} ({})", file_.string(), failure_),
         true});
}

}  // namespace platform
