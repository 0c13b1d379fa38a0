/*
 * Turns requests into runs of the work on a thread that the first request starts; requests that
 * arrive before a run begins share it.
 */
#include "platform/disk_sync.h"

#include <utility>

namespace platform {

DiskSync::DiskSync(std::function<void()> work) : work_(std::move(work)) {}

void DiskSync::request() {
  if (!worker_.joinable())
    worker_ = std::jthread([this](const std::stop_token& stop) { serve(stop); });
  {
    const std::lock_guard lock(mutex_);
    requested_ = true;
  }
  wake_.notify_one();
}

void DiskSync::serve(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (wake_.wait(lock, stop, [this] { return requested_; })) {
    // Cleared before the work, so that a request made during it leads to another run.
    requested_ = false;
    lock.unlock();
    work_();
    lock.lock();
  }
}

}  // namespace platform
