/*
 * Keeps each started routine in its own heap entry and steps it through Run, which counts
 * executions so that a frame on the call stack is not destroyed. Stopping only marks an entry and
 * frees its frame when possible; Compact erases the entry later, once no Tick is walking the list.
 */
#include "engine/routine/routine_runner.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/log.h"

namespace eng {

RoutineHandle RoutineRunner::Start(const void* owner, Routine routine) {
    if (!routine.Valid()) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->routine = std::move(routine);
    const RoutineHandle handle{entry->id};
    // Stays valid after the move and when the vector grows, because the Entry itself does not
    // move.
    Entry& started = *entry;
    entries_.push_back(std::move(entry));
    // The first step runs before Start returns, so a routine that never waits has already ended
    // when the caller gets its handle.
    Run(started, 0.0f, true);
    return handle;
}

void RoutineRunner::Run(Entry& entry, float deltaTime, bool first) {
    ++entry.executing;
    if (first) {
        entry.routine.Begin();
    } else {
        entry.routine.Tick(deltaTime);
    }
    --entry.executing;
    // A routine stopped during its own step skips this block, so an exception it then ends with is
    // not logged.
    if (entry.routine.IsDone() && !entry.stopped) {
        try {
            entry.routine.RethrowIfFailed();
        } catch (const std::exception& error) {
            Log::Error(std::string("Routine failed: ") + error.what());
        } catch (...) {
            Log::Error("Routine failed with an unknown error");
        }
        entry.stopped = true;
    }
    if (entry.stopped && entry.executing == 0) entry.routine.Reset();
    if (ticking_ == 0) Compact();
}

void RoutineRunner::Stop(RoutineHandle handle) {
    for (auto& entry : entries_) {
        if (entry->id == handle.id) StopEntry(*entry);
    }
}

void RoutineRunner::StopAll(const void* owner) {
    // Index walk: destroying a frame may stop or start other routines.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i]->owner == owner) StopEntry(*entries_[i]);
    }
}

void RoutineRunner::StopEntry(Entry& entry) {
    if (entry.stopped) return;
    entry.stopped = true;
    // A frame cannot be destroyed while it executes; in that case Run resets it after the step
    // returns.
    if (entry.executing == 0) entry.routine.Reset();
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& entry) { return entry->id == handle.id && !entry->stopped; });
}

std::size_t RoutineRunner::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& entry) { return !entry->stopped; }));
}

void RoutineRunner::Tick(float deltaTime) {
    ++ticking_;
    // Routines started during this walk already ran their first step; they wait for the next frame.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        // The count is nonzero when a routine's own step led back into Tick, and resuming a
        // coroutine that is not suspended is undefined behaviour.
        if (!entry.stopped && entry.executing == 0) Run(entry, deltaTime, false);
    }
    --ticking_;
    Compact();
}

void RoutineRunner::Compact() {
    // Erasing would shift the indices Tick is using, so a nested Tick leaves the cleanup to the
    // outermost one.
    if (ticking_ > 0) return;
    std::erase_if(entries_, [](const auto& entry) { return entry->stopped && entry->executing == 0; });
}

}  // namespace eng
