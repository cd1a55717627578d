#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace eng {

// Hands work from other threads back to the main thread, which runs it at the end of a frame.
class MainThreadDispatcher {
public:
    void Post(std::function<void()> action);
    // Main thread only.
    void RunPending();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;
};

}  // namespace eng
