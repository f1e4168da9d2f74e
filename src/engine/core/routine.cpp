#include "engine/core/routine.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.continuation) return p.continuation;
    if (p.task) p.task->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::error(std::string("Routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::error("Routine stopped by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    RoutineTask* task = h.promise().task;
    if (!task) {
        Log::error("A routine waited outside of a started routine; it will not resume");
        return;
    }
    Runtime& rt = Runtime::get();
    task->leaf = h;
    task->wait = kind;
    task->fromFrame = rt.frameCount();
    task->predicate = predicate;
    switch (kind) {
        case WaitKind::Seconds:
            task->target = rt.time() + amount;
            break;
        case WaitKind::RealSeconds:
            task->target = rt.realtimeSinceStartup() + amount;
            break;
        default:
            task->target = 0;
            break;
    }
}

WaitAwaiter nextFrame() {
    return {WaitKind::NextFrame};
}
WaitAwaiter endOfFrame() {
    return {WaitKind::EndOfFrame};
}
WaitAwaiter seconds(double s) {
    return {WaitKind::Seconds, s};
}
WaitAwaiter realSeconds(double s) {
    return {WaitKind::RealSeconds, s};
}
WaitAwaiter until(std::function<bool()> predicate) {
    return {WaitKind::Until, 0, std::move(predicate)};
}

}  // namespace engine
