/*
 * Counts files by name: the kernel queues events for opens and reads directly in the folder, and
 * takeCount empties the queue into a set, so a file read many times counts once.
 */
#include "bench/file_watch.h"

#include <array>
#include <set>
#include <string>
#include <system_error>

#include <sys/inotify.h>
#include <unistd.h>

namespace bench {

FileWatch::FileWatch(const std::filesystem::path& folder)
    : descriptor_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  if (descriptor_ < 0 || inotify_add_watch(descriptor_, folder.c_str(), IN_OPEN | IN_ACCESS) < 0)
    throw std::system_error(errno, std::generic_category(), "cannot watch " + folder.string());
}

FileWatch::~FileWatch() {
  close(descriptor_);
}

int FileWatch::takeCount() const {
  std::set<std::string> names;
  alignas(inotify_event) std::array<char, 4096> buffer{};
  // The descriptor does not block, so read fails once the queue is empty, and that ends the loop.
  for (ssize_t size = 0; (size = read(descriptor_, buffer.data(), buffer.size())) > 0;) {
    for (const char* next = buffer.data(); next < buffer.data() + size;) {
      const auto* event = reinterpret_cast<const inotify_event*>(next);
      names.emplace(event->len > 0 ? event->name : "");
      // Events vary in length: a header, then len bytes of name and padding.
      next += sizeof(inotify_event) + event->len;
    }
  }
  return static_cast<int>(names.size());
}

}  // namespace bench
