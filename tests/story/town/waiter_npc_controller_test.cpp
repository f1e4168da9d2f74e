// The bar waiter's serve: the animator's trigger, the glass and bottle from the pool in his
// hands, the glass left on the table, both given back, and the serve's end reaching the latest
// callback once.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/events/event_manager.h"
#include "base/view/context_menu_builder.h"
#include "characters/animation/animator_event.h"
#include "core/pool/game_object_pool.h"
#include "data/characters/character_bio.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/world/animator.h"
#include "story/town/serving_props.h"
#include "story/town/waiter_npc_controller.h"

namespace {

using characters::AnimationListenerType;
using characters::AnimatorEvent;
using Events = core::GameMode_EventManager;
using story::WaiterNPCController;

// Works without the story floor or the player: an event bus, the serving prefabs and a waiter
// built by hand are enough. The tests stand in for the animation by calling receiveAnimationEvent
// and posting animator events themselves.
class WaiterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Runtime::get().setFixedDelta(1.0f / 60.0f);
        engine::GameObject::create("Bus")->addComponent<Events>();
        story::registerServingProps(engine::Runtime::get());
    }
    static WaiterNPCController* waiter(bool withAnimator = true) {
        engine::GameObject* body = engine::GameObject::create("Waiter");
        body->transform().setPosition({2, 0, 3});
        // Added before the controller, so that the controller can find it; the tests never assign
        // waiteranimator themselves.
        if (withAnimator) body->addComponent<engine::Animator>();
        auto* waiter = body->addComponent<WaiterNPCController>();
        // Each pair points at a field of the waiter, so the assignment at the end fills that hand.
        // With the body at {2, 0, 3} the first hand is at {2.3, 1.1, 3.2} in the world and the
        // second at {1.7, 1.1, 3.2}.
        for (auto [hand, x] : {std::pair{&waiter->waiterHandAnchor, 0.3f},
                               std::pair{&waiter->waiterHand2Anchor, -0.3f}}) {
            engine::GameObject* anchor = engine::GameObject::create("Hand");
            anchor->transform().setParent(&body->transform(), false);
            anchor->transform().localPosition = {x, 1.1f, 0.2f};
            *hand = engine::Ref<engine::GameObject>(anchor);
        }
        return waiter;
    }
    // The defaults describe the one event that ends a serve, the EXIT of the serve-drink listener.
    // Changing either argument gives an event the waiter must ignore.
    static void serveEnds(
        AnimationListenerType listener = AnimationListenerType::AnimationListenerServeDrink,
        AnimatorEvent::AnimatorEventType type = AnimatorEvent::AnimatorEventType::EXIT) {
        AnimatorEvent end(type, nullptr, listener);
        Events::TriggerEvent(end);
    }
};

TEST_F(WaiterTest, ASecondServeReplacesTheCallbackAndEachEndCallsItOnce) {
    WaiterNPCController* bar = waiter();
    // A list rather than a counter shows which callback ran and in what order: a callback left
    // over from the first serve would add another 1, a doubled listener another 2.
    std::vector<int> calls;
    bar->ServeDrink([&](engine::Transform*) { calls.push_back(1); });
    EXPECT_TRUE(bar->waiteranimator->isTriggerSet(WaiterNPCController::kServeTrigger));
    serveEnds();
    EXPECT_EQ(calls, std::vector<int>{1});

    bar->ServeDrink([&](engine::Transform*) { calls.push_back(2); });
    // Other animator news is not the serve's end.
    serveEnds(AnimationListenerType::AnimationListenerEat);
    serveEnds(AnimationListenerType::AnimationListenerServeDrink,
              AnimatorEvent::AnimatorEventType::ENTER);
    serveEnds();
    EXPECT_EQ(calls, (std::vector<int>{1, 2})) << "the listener was not added twice";
}

TEST_F(WaiterTest, TheGlassAndBottleComeFromThePoolIntoTheHandsAndGoBack) {
    WaiterNPCController* bar = waiter();
    engine::Transform* served = nullptr;
    bar->ServeDrink([&](engine::Transform* glass) { served = glass; });
    // The steps are chosen by exact name, odd capitals included, and the result tells whether the
    // name was known. "Dance" at the end is not, so it returns false.
    ASSERT_TRUE(bar->receiveAnimationEvent("GetDrinkUnderTheTable"));
    ASSERT_TRUE(bar->drinkobject);
    ASSERT_TRUE(bar->bottleObject);
    EXPECT_EQ(bar->drinkobject->transform().parent(), &bar->waiterHandAnchor->transform());
    EXPECT_EQ(bar->bottleObject->transform().parent(), &bar->waiterHand2Anchor->transform());
    EXPECT_EQ(bar->drinkobject->transform().localPosition, (engine::Vec3{}));
    EXPECT_TRUE(bar->drinkobject->getComponent<core::GameObjectPool_Item>());

    // Taken while the glass is still in the hand. Letting go must keep the world position; if the
    // local one were kept instead, the glass would jump from the hand to the origin.
    const engine::Vec3 onTable = bar->drinkobject->transform().position();
    ASSERT_TRUE(bar->receiveAnimationEvent("LeaveDrinkOnThetable"));
    EXPECT_EQ(bar->drinkobject->transform().parent(), nullptr);
    const engine::Vec3 kept = bar->drinkobject->transform().position();
    EXPECT_NEAR(kept.x, onTable.x, 1e-4f);
    EXPECT_NEAR(kept.y, onTable.y, 1e-4f);
    EXPECT_NEAR(kept.z, onTable.z, 1e-4f);

    serveEnds();
    // The callback is handed the glass itself, already free of the hand, so the receiver can go on
    // using it.
    EXPECT_EQ(served, &bar->drinkobject->transform());

    ASSERT_TRUE(bar->receiveAnimationEvent("ReturnDrink"));
    // Given back means switched off, not destroyed, so the waiter's references can still be read
    // here.
    EXPECT_FALSE(bar->drinkobject->activeSelf());
    EXPECT_FALSE(bar->bottleObject->activeSelf());
    EXPECT_FALSE(bar->receiveAnimationEvent("Dance"));
}

TEST_F(WaiterTest, TheWaitersMenuIsTitledAsTheBarsWaiterWhateverHisName) {
    WaiterNPCController* bar = waiter();
    auto* menu = bar->gameObject().addComponent<view::ContextMenuBuilder>();
    // The menu is added after the waiter was built, so it is linked by hand.
    bar->contextMenuBuilder = engine::Ref<view::ContextMenuBuilder>(menu);
    bar->npcBio = std::make_shared<DB::CCharacter_Bio>();
    // The name is there to be ignored: if the title were taken from the bio, it would read "Ana".
    bar->npcBio->Name = DB::DbString("Ana");
    bar->Click();
    EXPECT_EQ(menu->menuTitle, "_ui_prop_waiter_npc_controller");
}

TEST_F(WaiterTest, AWaiterWithoutAnAnimatorServesNothingButStillListens) {
    WaiterNPCController* bar = waiter(false);
    engine::LogCapture log;
    int calls = 0;
    bar->ServeDrink([&](engine::Transform*) { ++calls; });
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Waiter has no animator"));
    // Listening does not depend on the animator, but the callback does: the end event below finds
    // a listener and still calls nothing.
    EXPECT_TRUE(Events::HasListener<AnimatorEvent>(bar, &WaiterNPCController::OnAnimatorEvent));
    serveEnds();
    EXPECT_EQ(calls, 0);
}

}  // namespace
