#include "platform/heap.h"

#include <utility>

#include <malloc.h>

namespace platform {

Heap::Heap() {
  mallopt(M_ARENA_MAX, 1);  // Or each thread would hoard what it once needed.
  // A picture of any size to speak of gets pages of its own, and leaves no hole when it goes.
  mallopt(M_MMAP_THRESHOLD, 128 << 10);
  mallopt(M_TRIM_THRESHOLD, 4 << 20);
}

void Heap::watch(std::size_t pictureCount) {
  if (pictureCount < std::exchange(pictureCount_, pictureCount)) malloc_trim(0);
}

}  // namespace platform
