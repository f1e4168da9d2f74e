/*
 * Each call is a coroutine started on the owner plus a list entry, joined by a shared flag that is
 * true while the call waits. The coroutine clears the flag as it ends, cancelling clears it before
 * stopping the routine, and cleared entries are dropped at the next invoke or cancel.
 */
#include "engine/core/delayed_calls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"

namespace engine {

namespace {

// Clears the waiting flag however the routine ends: run, stopped or destroyed.
struct ClearOnExit {
    // Shared, so the routine's frame can clear it even after the list entry is gone.
    std::shared_ptr<bool> flag;
    ~ClearOnExit() { *flag = false; }
};

// Parameters are by value so that they live in the coroutine's frame past the caller's return. The
// flag falls before the action, which can thus invoke the same name again.
Routine callAfter(double delay, std::function<void()> action, std::shared_ptr<bool> waiting) {
    ClearOnExit clear{waiting};
    co_await seconds(delay);
    *waiting = false;
    if (action) action();
}

}  // namespace

void DelayedCalls::invoke(const std::string& name, float seconds, std::function<void()> action) {
    forgetDone();
    // Negative, NaN and infinite times all become 0.
    double delay = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
    auto waiting = std::make_shared<bool>(true);
    RoutineHandle handle = owner_.startRoutine(callAfter(delay, std::move(action), waiting));
    if (handle == 0) *waiting = false;
    pending_.push_back({name, handle, waiting});
}

void DelayedCalls::cancel(const std::string& name) {
    for (Pending& p : pending_)
        if (p.name == name && *p.waiting) {
            *p.waiting = false;
            owner_.stopRoutine(p.handle);
        }
    forgetDone();
}

void DelayedCalls::cancelAll() {
    for (Pending& p : pending_)
        if (*p.waiting) {
            *p.waiting = false;
            owner_.stopRoutine(p.handle);
        }
    pending_.clear();
}

bool DelayedCalls::isInvoking(const std::string& name) const {
    return std::any_of(pending_.begin(), pending_.end(),
                       [&](const Pending& p) { return p.name == name && *p.waiting; });
}

bool DelayedCalls::isInvoking() const {
    return std::any_of(pending_.begin(), pending_.end(),
                       [](const Pending& p) { return *p.waiting; });
}

void DelayedCalls::forgetDone() {
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(),
                                  [](const Pending& p) { return !*p.waiting; }),
                   pending_.end());
}

}  // namespace engine
