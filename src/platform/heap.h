// Keeps the process as small as what it holds. Pictures are decoded on several threads and freed
// on another, a screenful at a time, which the C library's heap takes badly when left to itself.
// The desktop owns it, and makes it before any thread starts.
#pragma once

#include <cstddef>

namespace platform {

class Heap {
public:
  Heap();

  /// Gives free memory back to the system whenever there are fewer pictures than last time.
  void watch(std::size_t pictureCount);

private:
  std::size_t pictureCount_ = 0;
};

}  // namespace platform
