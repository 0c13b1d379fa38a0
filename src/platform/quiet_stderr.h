// Discards standard error while it lives. The system's sound and display libraries print pages of
// complaints as SDL tries one after another; we say in one line what matters.
#pragma once

namespace platform {

class QuietStderr {
public:
  QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;
  ~QuietStderr();

private:
  int original_;
};

}  // namespace platform
