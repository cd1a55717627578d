/*
 * Keeps listeners in the order they were added and calls them in that order. Removal only empties
 * an entry, and Compact erases the empty ones once no Invoke is running, so positions hold still
 * during a raise.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace eng {

// Multicast event. Listeners may add or remove listeners while it is being raised:
// a listener added during Invoke is called from the next Invoke on.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    ListenerId AddListener(Listener listener) {
        listeners_.push_back({nextId_, std::move(listener)});
        // Ids start at 1 and are not reused, so an old id cannot remove a newer listener.
        return nextId_++;
    }

    void RemoveListener(ListenerId id) {
        for (Entry& entry : listeners_) {
            if (entry.id == id) entry.listener = nullptr;
        }
        Compact();
    }

    void RemoveAllListeners() {
        for (Entry& entry : listeners_) entry.listener = nullptr;
        Compact();
    }

    void Invoke(Args... args) {
        ++invoking_;
        // The count is taken up front, which leaves out entries appended by the listeners called
        // below.
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // A listener removed earlier in this raise is empty by now and is skipped.
            if (listeners_[i].listener) listeners_[i].listener(args...);
        }
        --invoking_;
        Compact();
    }

    std::size_t ListenerCount() const {
        std::size_t count = 0;
        // Entries emptied during a raise may still be in the list, so size() could count too many.
        for (const Entry& entry : listeners_) count += entry.listener ? 1 : 0;
        return count;
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };

    void Compact() {
        // Raises can nest: an inner Invoke ends with the counter at 1, and erasing then would
        // shift entries under the outer loop.
        if (invoking_ > 0) return;
        std::erase_if(listeners_, [](const Entry& entry) { return !entry.listener; });
    }

    std::vector<Entry> listeners_;
    ListenerId nextId_ = 1;
    int invoking_ = 0;
};

}  // namespace eng
