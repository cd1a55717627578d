#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace eng {

// Something a routine can wait on; polled once a frame until it answers true.
class Wait {
public:
    virtual ~Wait() = default;
    virtual bool Poll(float deltaTime) = 0;
};

// A multi-step routine: a C++20 coroutine that is lazy until started or awaited.
// Owning a Routine owns its frame; destroying it destroys the frame and its locals.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        Wait* wait = nullptr;      // what this frame waits on, when suspended on a wait
        Handle child{};            // the routine this frame awaits, when suspended on one
        Handle parent{};           // the frame that awaits this one
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

    bool Valid() const { return static_cast<bool>(handle_); }
    bool IsDone() const { return !handle_ || handle_.done(); }
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    // Runs the routine until it first waits (or ends).
    void Begin() { handle_.resume(); }
    // One frame of work: polls the innermost wait and resumes it when satisfied.
    void Tick(float deltaTime);
    // Rethrows an exception that ended the routine, if any.
    void RethrowIfFailed() const;

    // Awaiting a routine runs it as a child: it starts at once and the parent resumes
    // the moment it ends.
    struct Awaiter {
        Routine& routine;
        bool await_ready() const noexcept { return routine.IsDone(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const { routine.RethrowIfFailed(); }
    };
    Awaiter operator co_await() & { return Awaiter{*this}; }
    Awaiter operator co_await() && { return Awaiter{*this}; }

private:
    Handle handle_;
};

// Base for awaitables that wait on a condition polled each frame.
template <class Derived>
class WaitAwaitable : public Wait {
public:
    bool await_ready() { return static_cast<Derived*>(this)->Ready(); }
    void await_suspend(Routine::Handle handle) noexcept { handle.promise().wait = this; }
    void await_resume() const noexcept {}
};

}  // namespace eng
