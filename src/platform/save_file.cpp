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

SaveFile::SaveFile(const fs::path& folder, std::function<void(const std::string&)> warn)
    : file_(folder / fileName), warn_(std::move(warn)) {
  std::error_code problem;
  fs::create_directories(folder, problem);
  if (problem) {
    warnCannotSave(problem.message());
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
    warnCannotSave(error.what());
    loadWithoutWriting();
  }
}

SaveFile::~SaveFile() {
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

void SaveFile::open() {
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
  values_ = readAll(*database, &misfits_);
  database->foldLogOnClose();
  database_ = std::move(database);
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
  warn_(fmt::format("Damaged save set aside, starting afresh: the old file is kept as {}",
                    kept.string()));
}

void SaveFile::loadWithoutWriting() {
  try {
    Database database(file_, Database::Access::readOnly);
    values_ = readAll(database, nullptr);
  } catch (const DatabaseError&) {
    values_.clear();  // Nothing to read either, and the player has been warned.
  }
}

void SaveFile::keepCopyBeforeReset() {
  const bool resets =
      std::ranges::any_of(unsaved_, [&](const auto& key) { return misfits_.contains(key); });
  if (!resets) return;
  const fs::path kept = nextNameAside();
  database_->copyTo(kept);
  misfits_.clear();  // The copy holds them all.
  warn_(fmt::format("Unreadable progress reset, old save kept: the old file is kept as {}",
                    kept.string()));
}

void SaveFile::commit() {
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
  } catch (const DatabaseError& error) {
    database_->rollBack();
    warnCannotSave(error.what());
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
  if (std::exchange(committedSinceSync_, false)) logSync_.request();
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

void SaveFile::warnCannotSave(const std::string& reason) {
  if (!std::exchange(warned_, true))
    warn_(fmt::format("Your progress cannot be saved: {} ({})", file_.string(), reason));
}

}  // namespace platform
