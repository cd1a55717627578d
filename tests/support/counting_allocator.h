#pragma once

#include <cstdint>

namespace dye::testing {

// Counts the program's heap allocations (the global operator new, replaced by this
// library) while armed, to show that a stretch of code allocates nothing.
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    // Allocations since this counter was made (or since the last Restart).
    long Count() const;
    void Restart();
    // Counts allocations made by other allocators too (Bullet's, say), while armed.
    static void Note();
};

}  // namespace dye::testing
