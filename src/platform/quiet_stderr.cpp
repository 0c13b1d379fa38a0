/*
 * Points standard error at /dev/null while the object lives, then back at the duplicate kept in
 * original_.
 */
#include "platform/quiet_stderr.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

QuietStderr::QuietStderr() : original_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
  // Without a duplicate there would be no way back, so standard error is left alone.
  if (original_ < 0) return;
  const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (sink < 0) return;
  dup2(sink, STDERR_FILENO);
  close(sink);
}

QuietStderr::~QuietStderr() {
  if (original_ < 0) return;
  dup2(original_, STDERR_FILENO);
  close(original_);
}

}  // namespace platform
