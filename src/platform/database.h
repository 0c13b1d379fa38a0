// The little of SQLite that the save file needs, with ownership and exceptions.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class DatabaseError : public std::runtime_error {
public:
  enum class Cause { damage, noRoom, other };

  DatabaseError(const std::string& message, Cause cause)
      : std::runtime_error(message), cause_(cause) {}

  /// The fault is in the file's contents, rather than in reaching or writing it.
  bool isDamage() const { return cause_ == Cause::damage; }
  /// The disk is full.
  bool isNoRoom() const { return cause_ == Cause::noRoom; }

private:
  Cause cause_;
};

class Statement {
public:
  Statement(sqlite3* connection, const char* sql);

  /// Parameters count from 1.
  void bind(int parameter, int value);
  void bind(int parameter, const std::string& value);
  /// Runs on to the next row; false when there is none.
  bool step();
  /// Runs one that gives no rows, and leaves it ready to be run again.
  void run();

  /// Columns count from 0. One that holds another type gives nothing.
  std::optional<std::int64_t> integer(int column) const;
  std::optional<std::string> text(int column) const;

private:
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
};

class Database {
public:
  enum class Access { readWrite, readOnly };

  Database(const std::filesystem::path& file, Access access);

  Statement prepare(const char* sql) { return {handle_.get(), sql}; }
  /// For a literal that is run again and again: it is parsed only once.
  Statement& prepared(const char* sql);
  void execute(const char* sql);
  /// Drops the open transaction, if there is one.
  void rollBack();
  /// Until this is called, closing leaves the file and its log as they were found.
  void foldLogOnClose();
  /// Copies what the log holds into the file, and returns whether that was all of it; it never
  /// holds up a writer. `waiting` instead waits for writers and for another connection's fold to
  /// finish, for up to a few seconds, and then empties the log file, which otherwise keeps its
  /// length for the frames to come.
  bool foldLog(bool waiting);
  /// `committed` is told, after each commit, how many pages the log holds.
  void watchLog(std::function<void(int frames)> committed);
  /// Writes a copy of the whole database, as it stands, to a new file.
  void copyTo(const std::filesystem::path& file);

private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
  std::map<std::string_view, Statement> prepared_;
  std::function<void(int)> logWatch_;
};

}  // namespace platform
