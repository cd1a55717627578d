#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace eng {

class MainThreadDispatcher;

// One background thread running jobs in order; each job's continuation is posted back
// to the main thread. Joined on destruction after the queued jobs have run.
class WorkerThread {
public:
    explicit WorkerThread(MainThreadDispatcher& dispatcher);
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // work runs on the worker; then continuation(result) runs on the main thread.
    template <class Result>
    void Run(std::function<Result()> work, std::function<void(Result)> continuation) {
        Enqueue([this, work = std::move(work), continuation = std::move(continuation)]() mutable {
            auto result = std::make_shared<Result>(work());
            PostToMain([continuation = std::move(continuation), result]() mutable { continuation(std::move(*result)); });
        });
    }

private:
    void Enqueue(std::function<void()> job);
    void PostToMain(std::function<void()> action);
    void Loop();

    MainThreadDispatcher& dispatcher_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace eng
