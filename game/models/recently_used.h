#pragma once

#include <cstddef>
#include <deque>
#include <memory>

namespace dye {

// Holds the last few things used, newest first, so they outlive their other owners a while: art
// that the next level is likely to ask for again is not made anew.
template <typename T>
class RecentlyUsed {
public:
    explicit RecentlyUsed(std::size_t capacity) : capacity_(capacity) {}

    // Marks the item used now; the oldest one beyond the capacity is let go.
    void Keep(const std::shared_ptr<T>& item) {
        std::erase(items_, item);
        items_.push_front(item);
        if (items_.size() > capacity_) items_.pop_back();
    }

private:
    std::size_t capacity_;
    std::deque<std::shared_ptr<T>> items_;
};

}  // namespace dye
