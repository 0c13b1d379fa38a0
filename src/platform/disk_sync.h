// Runs the save's work with the disk on a thread of its own, so that the game does not wait for the
// disk in the middle of a step. The save owns it.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

class DiskSync {
public:
  /// `work` runs on the thread, never twice at once.
  explicit DiskSync(std::function<void()> work);

  /// Returns at once. A request that is still waiting when this is destroyed is seen to first.
  void request();

private:
  void serve(const std::stop_token& stop);

  std::function<void()> work_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  bool requested_ = false;
  std::jthread worker_;  // Last, so that it ends first.
};

}  // namespace platform
