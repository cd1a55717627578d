#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

// Slot table behind Ref<T>: a slot is reused only with a new generation, so an old
// handle never resolves to a newer occupant.
class HandleTable {
public:
    std::uint32_t Allocate(void* pointer);
    void Release(std::uint32_t index);
    void* Resolve(std::uint32_t index, std::uint32_t generation) const;
    std::uint32_t Generation(std::uint32_t index) const { return slots_[index].generation; }

private:
    struct Slot {
        void* pointer = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

struct Handle {
    std::shared_ptr<HandleTable> table;
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    void* Resolve() const { return table ? table->Resolve(index, generation) : nullptr; }
};

}  // namespace eng
