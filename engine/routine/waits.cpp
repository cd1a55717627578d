/*
 * Drives a group of routines as one awaitable: Ready begins those not yet done, Poll ticks the
 * group, and await_resume rethrows the first failure in list order, after the whole group has
 * ended.
 */
#include "engine/routine/waits.h"

namespace eng {

WhenAll::WhenAll(std::vector<Routine> routines) : routines_(std::move(routines)) {}

bool WhenAll::Ready() {
    for (Routine& routine : routines_) {
        if (!routine.IsDone()) routine.Begin();
    }
    return AllDone();
}

bool WhenAll::Poll(float deltaTime) {
    for (Routine& routine : routines_) routine.Tick(deltaTime);
    return AllDone();
}

void WhenAll::await_resume() const {
    for (const Routine& routine : routines_) routine.RethrowIfFailed();
}

bool WhenAll::AllDone() const {
    for (const Routine& routine : routines_) {
        if (!routine.IsDone()) return false;
    }
    return true;
}

}  // namespace eng
