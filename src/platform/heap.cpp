#include "platform/heap.h"

#include <utility>

#include <malloc.h>

namespace platform {

Heap::Heap() {
  mallopt(M_ARENA_MAX, 1);  // Or each thread would hoard what it once needed.
  // A backdrop gets pages of its own, and leaves no hole when it goes.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  mallopt(M_TRIM_THRESHOLD, 4 << 20);
}

void Heap::watch(std::size_t pictureCount) {
  if (pictureCount < std::exchange(pictureCount_, pictureCount)) malloc_trim(0);
}

}  // namespace platform
