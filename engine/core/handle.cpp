/*
 * Hands out slots for pointers, reusing released ones last in, first out, and resolves an index
 * only with the matching generation.
 */
#include "engine/core/handle.h"

namespace eng {

std::uint32_t HandleTable::Allocate(void* pointer) {
    if (!free_.empty()) {
        const std::uint32_t index = free_.back();
        free_.pop_back();
        slots_[index].pointer = pointer;
        return index;
    }
    slots_.push_back({pointer, 1});
    return static_cast<std::uint32_t>(slots_.size() - 1);
}

void HandleTable::Release(std::uint32_t index) {
    Slot& slot = slots_[index];
    slot.pointer = nullptr;
    // A handle to slot 3 with generation 1 stops resolving here, as the slot moves to generation
    // 2. Release must be called once per Allocate, or the index would be handed out twice.
    ++slot.generation;
    free_.push_back(index);
}

void* HandleTable::Resolve(std::uint32_t index, std::uint32_t generation) const {
    if (index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[index];
    return slot.generation == generation ? slot.pointer : nullptr;
}

}  // namespace eng
