#include "platform/save_file.h"

#include <array>
#include <utility>

#include <fmt/core.h>

#include "platform/database.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

/// SQLite has no booleans, so each row names its type. In the order of SaveFile::Value.
constexpr std::array typeNames{"bool", "int", "text"};

std::map<std::string, SaveFile::Value> readAll(Database& database) {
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
  }
  return values;
}

void checkIntegrity(Database& database) {
  Statement verdict = database.prepare("PRAGMA integrity_check(1)");
  if (!verdict.step() || verdict.text(0) != "ok") throw DatabaseError("the file is damaged", true);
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

void SaveFile::write(const std::string& key, const Value& value) {
  if (const auto entry = values_.find(key); entry != values_.end() && entry->second == value)
    return;
  values_[key] = value;
  unsaved_.insert(key);
  changedSinceFlush_ = true;
}

void SaveFile::open() {
  auto database = std::make_unique<Database>(file_, Database::Access::readWrite);
  checkIntegrity(*database);
  database->execute(
      "PRAGMA page_size = 512;"  // Every commit writes a whole page, and the save is tiny.
      "PRAGMA journal_mode = WAL;"
      "PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS progress (key TEXT PRIMARY KEY, type TEXT, value) WITHOUT ROWID");
  values_ = readAll(*database);
  database->foldLogOnClose();
  database_ = std::move(database);
}

void SaveFile::setAside() {
  fs::path kept;
  for (int n = 1; kept.empty() || fs::exists(kept); ++n)
    kept = file_.parent_path() / fmt::format("damaged-{}.sqlite", n);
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
    values_ = readAll(database);
  } catch (const DatabaseError&) {
    values_.clear();  // Nothing to read either, and the player has been warned.
  }
}

void SaveFile::commit() {
  if (!database_ || unsaved_.empty()) return;
  try {
    // A lone row, which is the usual case, is a transaction by itself.
    const bool several = unsaved_.size() > 1;
    if (several) database_->prepared("BEGIN IMMEDIATE").run();
    for (const std::string& key : unsaved_) writeRow(*database_, key, values_.at(key));
    if (several) database_->prepared("COMMIT").run();
    unsaved_.clear();
    committedSinceSync_ = true;
  } catch (const DatabaseError& error) {
    database_->rollBack();
    warnCannotSave(error.what());
  }
}

void SaveFile::syncToDisk() {
  if (std::exchange(committedSinceSync_, false)) logSync_.request();
}

void SaveFile::warnCannotSave(const std::string& reason) {
  if (!std::exchange(warned_, true))
    warn_(fmt::format("Your progress cannot be saved: {} ({})", file_.string(), reason));
}

}  // namespace platform
