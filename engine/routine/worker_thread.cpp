/*
 * Runs queued jobs first in, first out on one thread, holding the mutex only around the queue and
 * not while a job runs, so a job can enqueue more.
 */
#include "engine/routine/worker_thread.h"

#include "engine/routine/main_thread_dispatcher.h"

namespace eng {

// thread_ is declared last, so the mutex, queue and flag exist before Loop touches them.
WorkerThread::WorkerThread(MainThreadDispatcher& dispatcher) : dispatcher_(dispatcher), thread_([this] { Loop(); }) {}

WorkerThread::~WorkerThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void WorkerThread::Enqueue(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void WorkerThread::PostToMain(std::function<void()> action) { dispatcher_.Post(std::move(action)); }

void WorkerThread::Loop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // An empty queue here means stopping, so jobs queued earlier still run before the
            // thread exits.
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

}  // namespace eng
