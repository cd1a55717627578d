#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routine/routine.h"

namespace eng {

struct RoutineHandle {
    std::uint64_t id = 0;
    bool Valid() const { return id != 0; }
};

// Drives the routines started on components, once a frame. A routine stopped while it
// is running (it deactivated its own object, say) is destroyed as soon as it yields.
class RoutineRunner {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    RoutineHandle Start(const void* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const void* owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;

    void Tick(float deltaTime);

private:
    struct Entry {
        std::uint64_t id = 0;
        const void* owner = nullptr;
        Routine routine;
        int executing = 0;
        bool stopped = false;
    };

    void Run(Entry& entry, float deltaTime, bool first);
    void StopEntry(Entry& entry);
    void Compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
    int ticking_ = 0;
};

}  // namespace eng
