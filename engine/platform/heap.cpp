#include "engine/platform/heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {

namespace {

// Above this a block is mapped on its own. Fixing the threshold also stops the C library from
// raising it each time a large block is freed, which would leave later ones in the heap for good.
constexpr int kLargeBlockBytes = 128 * 1024;

}  // namespace

void Heap::ReturnLargeBlocksToSystem() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

void Heap::ReleaseFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace eng
