/*
 * Collects actions under a mutex and runs them as one swapped-out batch, unlocked, so an action
 * may post again; that one waits for the next RunPending.
 */
#include "engine/routine/main_thread_dispatcher.h"

#include <utility>

namespace eng {

void MainThreadDispatcher::Post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(action));
}

void MainThreadDispatcher::RunPending() {
    {
        std::lock_guard lock(mutex_);
        if (pending_.empty()) return;
        running_.swap(pending_);
    }
    for (auto& action : running_) action();
    running_.clear();
}

}  // namespace eng
