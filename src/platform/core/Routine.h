#pragma once
// Routines: C++20 coroutines owned by a component. A routine runs on the main thread until its
// first co_await, then resumes in later frames:
//     co_await WaitForSeconds{1.5f};   // game time, frozen while the time scale is 0
//     co_await NextFrame{};            // the next frame's routine step
//     co_await EndOfFrame{};           // after this frame's late updates and rendering
//     co_await WaitUntilDone{request}; // any Pollable the platform offers (HTTP requests)
// A routine ends when its body returns, or earlier when its component is disabled or destroyed.
#include <coroutine>
#include <cstdint>

class RoutineRunner;

// Something a routine can wait for; polled once a frame on the main thread.
class Pollable {
public:
    virtual ~Pollable() = default;
    virtual bool IsDone() const = 0;
};

struct RoutineWait {
    enum class Kind { none, seconds, nextFrame, endOfFrame, poll };
    Kind kind = Kind::none;
    double until = 0.0;  // game time, for seconds
    int64_t frame = 0;   // the frame in which the wait began (or, for endOfFrame, is due)
    const Pollable* source = nullptr;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        RoutineRunner* runner = nullptr;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = nullptr; }
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

    // Hands the coroutine to its runner.
    Handle Release() {
        Handle released = handle;
        handle = nullptr;
        return released;
    }

private:
    explicit Routine(Handle made) : handle(made) {}
    Handle handle;
};

// The common part of every wait: it always suspends, and resumes with nothing.
struct RoutineAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

struct WaitForSeconds : RoutineAwaiter {
    float seconds = 0.0f;
    explicit WaitForSeconds(float waitSeconds) : seconds(waitSeconds) {}
    void await_suspend(Routine::Handle routine) const;
};

struct NextFrame : RoutineAwaiter {
    void await_suspend(Routine::Handle routine) const;
};

struct EndOfFrame : RoutineAwaiter {
    void await_suspend(Routine::Handle routine) const;
};

struct WaitUntilDone : RoutineAwaiter {
    const Pollable& source;
    explicit WaitUntilDone(const Pollable& awaited) : source(awaited) {}
    bool await_ready() const { return source.IsDone(); }
    void await_suspend(Routine::Handle routine) const;
};
