/*
 * Connects coroutine suspension to the frame loop: a wait records its condition in the RoutineTask
 * and returns control to whoever resumed it, and the runtime reads that record to choose when to
 * resume. A routine awaited by another shares its task, so the innermost waiting handle is the one
 * kept as leaf.
 */
#include "engine/core/routine.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <string>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    // Returning the parent's handle resumes it directly, without growing the stack. A nested
    // routine that ends here leaves the task unfinished, since its parent goes on.
    if (p.continuation) return p.continuation;
    if (p.task) p.task->finished = true;
    return std::noop_coroutine();
}

namespace {

// "<component type> on <object name>", or "no owner".
std::string ownerName(const RoutineTask* task) {
    const Component* owner = task ? task->owner : nullptr;
    if (!owner || componentDestroyed(owner)) return "no owner";
    const char* mangled = typeid(*owner).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string type = status == 0 && demangled ? demangled : mangled;
    // The demangled name is allocated with malloc; free accepts the null left by a failure.
    std::free(demangled);
    return type + " on " + owner->gameObject().name();
}

}  // namespace

void Routine::promise_type::unhandled_exception() {
    std::string owner = ownerName(task);
    try {
        // Rethrown only to sort it by type. Nothing escapes, so the routine ends normally and an
        // awaiting parent carries on.
        throw;
    } catch (const std::exception& e) {
        Log::error("Routine of " + owner + " stopped by an exception: " + e.what());
    } catch (...) {
        Log::error("Routine of " + owner + " stopped by an unknown exception");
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
            // At time 12.0, seconds(1.5) gives a target of 13.5 on the scaled clock.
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
