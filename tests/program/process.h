// Another program, started by a test. It is killed if it outlives the test's interest in it.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

using Words = std::vector<std::string>;

/// Long, since a busy machine draws slowly under the sanitizers; only a failure waits it out.
inline constexpr std::chrono::seconds patience{120};

/// False if `condition` has not come true in time.
bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit = patience);

class Process {
public:
  /// Standard output and standard error both go to `outputFile`.
  Process(const Words& command, std::filesystem::path outputFile);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  pid_t id() const { return id_; }
  /// The exit code, or minus the signal that ended it; nothing if it is still running.
  std::optional<int> wait(std::chrono::milliseconds limit = patience);
  std::string output() const;
  /// How often the main thread has been given a processor.
  long wakeUps() const;

private:
  std::filesystem::path outputFile_;
  pid_t id_;
  std::optional<int> result_;
};
