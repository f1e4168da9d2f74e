#pragma once

// The bar's waiter: a clickable town character who serves a drink, a glass in one hand and a
// bottle in the other, both taken from the object pool.

#include <functional>
#include <string>

#include "club/house/npc_controller.h"
#include "engine/core/object.h"
#include "engine/world/animator.h"

namespace characters {
class AnimatorEvent;
}  // namespace characters

namespace core {
class CameraAnchor;
}  // namespace core

namespace story {

class WaiterNPCController : public house::NPCController, public engine::AnimationEventReceiver {
  public:
    // Called with the glass when the serve animation ends.
    using OnServeFinished = std::function<void(engine::Transform* glass)>;

    static constexpr const char* kServeTrigger = "SERVE_DRINK";

    engine::Ref<engine::GameObject> waiterHandAnchor;
    engine::Ref<engine::GameObject> waiterHand2Anchor;
    engine::Ref<engine::GameObject> spawnedPropTransform;
    engine::Ref<core::CameraAnchor> anchorCamera;
    engine::Ref<engine::Animator> waiteranimator;
    OnServeFinished drinkCallback;
    engine::Ref<engine::GameObject> playerAnchor;
    engine::Ref<engine::GameObject> drinkobject;
    engine::Ref<engine::GameObject> bottleObject;

    // Titled as the bar's waiter, whatever the character's name.
    void Click() override;
    void ShowContextual() override;

    // Starts the serve animation; a later serve replaces the callback.
    void ServeDrink(OnServeFinished callback);
    void GetDrinkUnderTheTable();
    void GetBottle();
    // The glass stays where it is, on the table.
    void LeaveDrinkOnThetable();
    void ReturnDrink();
    void ReturnBottle();
    void OnAnimatorEvent(characters::AnimatorEvent& event);

    // The serve clips' events.
    bool receiveAnimationEvent(const std::string& operation) override;
    void onDestroy() override;
};

}  // namespace story
