/*
 * Handles the object a character holds during a task animation, in two stages. The animation's
 * call only sends the club member a props event, true to make and false to drop; the Execute
 * methods do the actual work on the scene. The made object is kept in a single reference, so a
 * delete has to come before the next make.
 */
#include <memory>

#include "base/house/task_props_event.h"
#include "characters/npc/npc_locomotion_controller.h"
#include "data/ports/club_port.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace characters {

// The walker doesn't know which prefab or hook the task needs, so it passes the request on; a
// character without a club member above it ignores the call.
void NPCLocomotionController::DoInstanciateObject() {
    if (auto* member = gameObject().getComponentInParent<DB::ClubMember>())
        member->ManageEvent(std::make_shared<house::TMTaskPropsEvent>(true));
}

void NPCLocomotionController::DeleteInstanciatedObject() {
    if (auto* member = gameObject().getComponentInParent<DB::ClubMember>())
        member->ManageEvent(std::make_shared<house::TMTaskPropsEvent>(false));
}

void NPCLocomotionController::Execute_InstanciateObject(PawnPropAnchor anchor,
                                                        const std::string& objectAsset) {
    // A body without the hook is as good as no hook: the object would float at the root.
    engine::Transform* hook = anchor == PawnPropAnchor::None ? nullptr : GetPropAnchor(anchor);
    if (!hook) {
        engine::Log::info("<color=blue>" + gameObject().name() + " has no hook " +
                          enumName(anchor) + " for its task object</color>");
        return;
    }
    engine::Runtime& runtime = engine::Runtime::get();
    // An empty name is refused before the prefab lookup, and either miss leaves the current
    // reference untouched.
    if (objectAsset.empty() || !runtime.hasPrefab(objectAsset)) {
        engine::Log::info("<color=blue>" + gameObject().name() + " misses the task object '" +
                          objectAsset + "' to instantiate</color>");
        return;
    }
    engine::GameObject* object = runtime.instantiate(objectAsset, hook);
    if (!object) return;
    // Parenting without keeping the world pose, then zeroing position and rotation, puts the
    // object exactly on the hook; its scale stays as the prefab has it.
    object->transform().setParent(hook, false);
    object->transform().localPosition = engine::Vec3::zero();
    object->transform().localRotation = engine::Quat::identity();
    idleAnimationObjectInstance = object;
}

// May be called with nothing held. The reference is emptied at once, because destruction waits for
// the frame's end and the object would otherwise still be reachable.
void NPCLocomotionController::Execute_DeleteInstanciatedObject() {
    if (engine::GameObject* object = idleAnimationObjectInstance.get()) engine::destroy(object);
    idleAnimationObjectInstance.reset();
}

}  // namespace characters
