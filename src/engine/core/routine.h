#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

struct RoutineTask;

// A step-wise routine: a C++20 coroutine that a component starts and the engine resumes once
// per frame. Inside, `co_await nextFrame()`, `endOfFrame()`, `seconds(s)`, `realSeconds(s)`,
// `until(pred)` or another Routine (which runs at once and is waited for).
class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }

        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

    // Awaiting a routine from another one runs it at once, inside the same task.
    bool await_ready() const noexcept { return done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
        handle_.promise().task = parent.promise().task;
        handle_.promise().continuation = parent;
        return handle_;
    }
    void await_resume() const noexcept {}

  private:
    Handle handle_;
};

enum class WaitKind { NextFrame, EndOfFrame, Seconds, RealSeconds, Until };

struct WaitAwaiter {
    WaitKind kind;
    double amount = 0;
    std::function<bool()> predicate;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

WaitAwaiter nextFrame();
WaitAwaiter endOfFrame();
// Scaled game seconds: frozen while the time scale is 0.
WaitAwaiter seconds(double s);
WaitAwaiter realSeconds(double s);
// g++ 12 releases a lambda temporary's by-value captures (shared_ptr, Ref) once too often when
// the lambda is passed straight into `co_await until(...)`: name the std::function first.
WaitAwaiter until(std::function<bool()> predicate);

// Identifies a started routine so it can be stopped; 0 is none.
using RoutineHandle = uint64_t;

}  // namespace engine
