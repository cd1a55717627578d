// Replacing the global allocator pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include "tests/support/counting_allocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<int> armed{0};
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    dye::testing::AllocationCounter::Note();
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

// Under AddressSanitizer, the JIT inside llvmpipe allocates through the sanitizer's own
// operator new and frees through ours. Both draw on the sanitizer's one heap, so only its
// pairing check objects.
extern "C" const char* __asan_default_options() { return "alloc_dealloc_mismatch=0"; }

namespace dye::testing {

AllocationCounter::AllocationCounter() {
    allocations = 0;
    ++armed;
}

AllocationCounter::~AllocationCounter() { --armed; }

long AllocationCounter::Count() const { return allocations.load(); }

void AllocationCounter::Restart() { allocations = 0; }

void AllocationCounter::Note() {
    if (armed.load(std::memory_order_relaxed) > 0) allocations.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace dye::testing
