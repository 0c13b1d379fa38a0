// The little of SQLite that the save file needs, with ownership and exceptions.
#pragma once

#include <cstdint>
#include <filesystem>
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
  DatabaseError(const std::string& message, bool isDamage)
      : std::runtime_error(message), isDamage_(isDamage) {}

  /// The fault is in the file's contents, rather than in reaching or writing it.
  bool isDamage() const { return isDamage_; }

private:
  bool isDamage_;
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

private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
  std::map<std::string_view, Statement> prepared_;
};

}  // namespace platform
