#include "platform/disk_sync.h"

#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

DiskSync::DiskSync(std::filesystem::path file) : file_(std::move(file)) {}

void DiskSync::request() {
  if (!worker_.joinable())
    worker_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
  {
    const std::lock_guard lock(mutex_);
    requested_ = true;
  }
  wake_.notify_one();
}

void DiskSync::work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (wake_.wait(lock, stop, [this] { return requested_; })) {
    requested_ = false;
    lock.unlock();
    if (const int descriptor = open(file_.c_str(), O_RDONLY | O_CLOEXEC); descriptor >= 0) {
      fdatasync(descriptor);
      close(descriptor);
    }
    lock.lock();
  }
}

}  // namespace platform
