#include "core/game_mode/routine_wait.h"

#include <functional>
#include <memory>

namespace core {

namespace {

engine::Routine markWhenDone(engine::Routine routine, std::shared_ptr<bool> done) {
    co_await routine;
    *done = true;
}

}  // namespace

engine::Routine RunAndWait(engine::Component* owner, engine::Routine routine) {
    if (!owner) co_return;
    auto done = std::make_shared<bool>(false);
    engine::Ref<engine::Component> ref(owner);
    engine::RoutineHandle handle = owner->startRoutine(markWhenDone(std::move(routine), done));
    if (*done || handle == 0) co_return;
    // A named predicate: the wait copies it, no temporary of the await expression owns state.
    std::function<bool()> finished = [done, ref] {
        return *done || !ref || !ref->isActiveAndEnabled();
    };
    co_await engine::until(finished);
}

}  // namespace core
