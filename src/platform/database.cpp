#include "platform/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#ifndef SQLITE_DEFAULT_WAL_AUTOCHECKPOINT
#define SQLITE_DEFAULT_WAL_AUTOCHECKPOINT 1000
#endif

namespace platform {

namespace {

/// How long to wait for a second copy of the game to finish its write.
constexpr int busyMilliseconds = 250;
/// How long a fold that must happen waits for one that is under way.
constexpr int foldMilliseconds = 5000;

int check(int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  // Our SQL is fixed, so a plain error means that the file holds somebody else's tables.
  const bool damage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  using Cause = DatabaseError::Cause;
  throw DatabaseError(sqlite3_errstr(result), damage                  ? Cause::damage
                                              : result == SQLITE_FULL ? Cause::noRoom
                                                                      : Cause::other);
}

std::string toUri(const std::filesystem::path& file) {
  std::string uri = "file://";
  for (const char letter : std::filesystem::absolute(file).string()) {
    if (letter == '%' || letter == '?' || letter == '#')
      uri += fmt::format("%{:02X}", static_cast<int>(letter));
    else
      uri += letter;
  }
  return uri;
}

/// An ordinary reader leaves files beside the database, with the database's permissions, and they
/// would keep it read-only for good. A kill leaves the newest progress in the log, so where there
/// is one it is read too: without locks, which lets its index be kept in memory.
std::string toTracelessUri(const std::filesystem::path& file) {
  std::error_code ignored;
  const bool hasLog = std::filesystem::exists(file.string() + "-wal", ignored);
  return toUri(file) + (hasLog ? "?vfs=unix-none" : "?immutable=1");
}

}  // namespace

Statement::Statement(sqlite3* connection, const char* sql) : handle_(nullptr, sqlite3_finalize) {
  sqlite3_stmt* statement = nullptr;
  check(sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
  handle_.reset(statement);
}

void Statement::bind(int parameter, int value) {
  check(sqlite3_bind_int(handle_.get(), parameter, value));
}

void Statement::bind(int parameter, const std::string& value) {
  check(sqlite3_bind_text64(handle_.get(), parameter, value.data(), value.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8));
}

bool Statement::step() {
  return check(sqlite3_step(handle_.get())) == SQLITE_ROW;
}

void Statement::run() {
  sqlite3_step(handle_.get());
  check(sqlite3_reset(handle_.get()));  // Which tells how the step went.
}

std::optional<std::int64_t> Statement::integer(int column) const {
  if (sqlite3_column_type(handle_.get(), column) != SQLITE_INTEGER) return std::nullopt;
  return sqlite3_column_int64(handle_.get(), column);
}

std::optional<std::string> Statement::text(int column) const {
  if (sqlite3_column_type(handle_.get(), column) != SQLITE_TEXT) return std::nullopt;
  const unsigned char* bytes = sqlite3_column_text(handle_.get(), column);
  return std::string(bytes, bytes + sqlite3_column_bytes(handle_.get(), column));
}

Database::Database(const std::filesystem::path& file, Access access)
    : handle_(nullptr, sqlite3_close) {
  const bool writes = access == Access::readWrite;
  const std::string uri = writes ? toUri(file) : toTracelessUri(file);
  const int flags = writes ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(uri.c_str(), &connection, flags | SQLITE_OPEN_URI, nullptr);
  handle_.reset(connection);
  check(result);
  // SQLite settles for reading if it may not write, and does not say so.
  if (writes && sqlite3_db_readonly(connection, "main") == 1) check(SQLITE_READONLY);
  sqlite3_busy_timeout(connection, busyMilliseconds);
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (!writes) execute("PRAGMA locking_mode = EXCLUSIVE");
}

Statement& Database::prepared(const char* sql) {
  return prepared_.try_emplace(sql, handle_.get(), sql).first->second;
}

void Database::execute(const char* sql) {
  check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr));
}

void Database::rollBack() {
  sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::foldLogOnClose() {
  sqlite3_db_config(handle_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

bool Database::foldLog(bool waiting) {
  // A connection learns that the file has a log when it first reads it.
  execute("PRAGMA schema_version");
  int frames = 0;
  int folded = 0;
  const auto fold = [&] {
    return sqlite3_wal_checkpoint_v2(
        handle_.get(), nullptr, waiting ? SQLITE_CHECKPOINT_TRUNCATE : SQLITE_CHECKPOINT_PASSIVE,
        &frames, &folded);
  };
  int result = fold();
  // Waiting is for when nothing else will do, so it also waits out a fold of another connection,
  // which SQLite answers at once with "busy".
  constexpr int pauseMilliseconds = 10;
  for (int waited = 0; waiting && result == SQLITE_BUSY && waited < foldMilliseconds;
       waited += pauseMilliseconds) {
    sqlite3_sleep(pauseMilliseconds);
    result = fold();
  }
  check(result);
  return folded == frames;
}

void Database::watchLog(std::function<void(int frames)> committed) {
  logWatch_ = std::move(committed);
  sqlite3_wal_hook(
      handle_.get(),
      [](void* watch, sqlite3* connection, const char* database, int frames) {
        (*static_cast<std::function<void(int)>*>(watch))(frames);
        // What SQLite does by itself when nobody watches.
        if (frames >= SQLITE_DEFAULT_WAL_AUTOCHECKPOINT)
          sqlite3_wal_checkpoint(connection, database);
        return SQLITE_OK;
      },
      &logWatch_);
}

void Database::copyTo(const std::filesystem::path& file) {
  Statement copy = prepare("VACUUM INTO ?");  // A bound name, so no path can change the SQL.
  copy.bind(1, file.string());
  copy.run();
}

}  // namespace platform
