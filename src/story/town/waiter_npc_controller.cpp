/*
 * Runs the serving of a drink as a chain of animation events. ServeDrink stores a callback and
 * fires the animator trigger; the clip's events then put pooled props in the hands, leave the
 * glass and return the props, while the animator's exit event runs the callback. The glass and
 * bottle references are shared by these steps, so the taking has to come before the leaving and
 * returning.
 */
#include "story/town/waiter_npc_controller.h"

#include "assets/ts_resources_catalog.h"
#include "base/events/event_manager.h"
#include "characters/animation/animator_event.h"
#include "core/camera/camera_setup.h"
#include "core/pool/game_object_pool.h"
#include "engine/core/log.h"

namespace story {

namespace {

using Events = core::GameMode_EventManager;

// A pooled copy of the asset held by the hand, at the hand's very point.
engine::GameObject* takeIntoHand(const char* assetPath, engine::GameObject* hand) {
    if (!hand) return nullptr;
    engine::Transform& anchor = hand->transform();
    engine::GameObject* object = core::GameObjectPool::Get(assetPath, anchor.position(), 0);
    if (!object) return nullptr;
    // With false the hand's transform is not compensated for, and the zeroed local position and
    // rotation below then put the prop exactly at the hand.
    object->transform().setParent(&anchor, false);
    object->transform().localPosition = engine::Vec3{};
    object->transform().localRotation = engine::Quat::identity();
    return object;
}

}  // namespace

void WaiterNPCController::Click() {
    // The title is set before the base class handles the click, so it is in place when that code
    // runs.
    if (view::ContextMenuBuilder* builder = contextMenuBuilder.get())
        builder->setTitle(menuTitleKey());
    NPCController::Click();
}

void WaiterNPCController::ShowContextual() {
    showMenu(false);
}

void WaiterNPCController::ServeDrink(OnServeFinished callback) {
    // Registering again on a second serve would run the callback twice for one exit event.
    if (!Events::HasListener<characters::AnimatorEvent>(this,
                                                        &WaiterNPCController::OnAnimatorEvent))
        Events::AddListener<characters::AnimatorEvent>(this, &WaiterNPCController::OnAnimatorEvent);
    waiteranimator = gameObject().getComponent<engine::Animator>();
    engine::Animator* own = waiteranimator.get();
    if (!own) {
        engine::Log::error("Waiter has no animator");
        return;
    }
    // Stored before the trigger, so the callback is in place when the animation starts. Without an
    // animator this point is not reached and an earlier callback stays.
    drinkCallback = std::move(callback);
    own->setTrigger(kServeTrigger);
}

void WaiterNPCController::GetDrinkUnderTheTable() {
    drinkobject = takeIntoHand(assets::TSResources::Spawns::GP_Glass().Path().c_str(),
                               waiterHandAnchor.get());
    GetBottle();
}

void WaiterNPCController::GetBottle() {
    bottleObject = takeIntoHand(assets::TSResources::Spawns::GP_Bottle().Path().c_str(),
                                waiterHand2Anchor.get());
}

void WaiterNPCController::LeaveDrinkOnThetable() {
    // With true the glass keeps its world position when it leaves the hand. The reference is kept
    // too, because ReturnDrink needs it to give the glass back to the pool.
    if (engine::GameObject* glass = drinkobject.get()) glass->transform().setParent(nullptr, true);
}

void WaiterNPCController::ReturnDrink() {
    core::GameObjectPool::Return(drinkobject.get());
    ReturnBottle();
}

void WaiterNPCController::ReturnBottle() {
    core::GameObjectPool::Return(bottleObject.get());
}

void WaiterNPCController::OnAnimatorEvent(characters::AnimatorEvent& event) {
    if (event.animatorEventType != characters::AnimatorEvent::AnimatorEventType::EXIT ||
        event.listenerType != characters::AnimationListenerType::AnimationListenerServeDrink)
        return;
    engine::GameObject* glass = drinkobject.get();
    // The callback gets a null transform when there is no glass, so it has to check for that.
    if (drinkCallback) drinkCallback(glass ? &glass->transform() : nullptr);
}

bool WaiterNPCController::receiveAnimationEvent(const std::string& operation) {
    // The bottle has no event names of its own: it comes and goes with the glass. Unknown names
    // give false.
    if (operation == "GetDrinkUnderTheTable") {
        GetDrinkUnderTheTable();
    } else if (operation == "LeaveDrinkOnThetable") {
        LeaveDrinkOnThetable();
    } else if (operation == "ReturnDrink") {
        ReturnDrink();
    } else {
        return false;
    }
    return true;
}

void WaiterNPCController::onDestroy() {
    // Unregistered before the base teardown, so the event manager keeps no handler for a destroyed
    // waiter.
    Events::RemoveListener<characters::AnimatorEvent>(this, &WaiterNPCController::OnAnimatorEvent);
    NPCController::onDestroy();
}

}  // namespace story
