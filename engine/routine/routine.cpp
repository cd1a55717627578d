/*
 * Passes control between parent and child coroutine frames by symmetric transfer, and resumes the
 * innermost frame of a chain once its wait is satisfied.
 */
#include "engine/routine/routine.h"

namespace eng {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    Handle parent = finished.promise().parent;
    if (!parent) return std::noop_coroutine();
    // Unlinked before the parent resumes, so Tick no longer descends into the finished child.
    parent.promise().child = {};
    return parent;
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
    Handle child = routine.handle_;
    parent.promise().child = child;
    child.promise().parent = parent;
    return child;
}

void Routine::Tick(float deltaTime) {
    if (IsDone()) return;
    Handle innermost = handle_;
    while (innermost.promise().child) innermost = innermost.promise().child;
    Wait* wait = innermost.promise().wait;
    if (wait && !wait->Poll(deltaTime)) return;
    // Must be cleared before resuming: the resumed code may register a new wait, which clearing
    // afterwards would wipe.
    innermost.promise().wait = nullptr;
    innermost.resume();
}

void Routine::RethrowIfFailed() const {
    if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
}

}  // namespace eng
