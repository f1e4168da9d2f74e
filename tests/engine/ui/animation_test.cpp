/*
 * Drives animators and tweens with hand-picked time steps and checks the state, value or callback
 * that results. The animator test builds one small state machine and walks it through a trigger,
 * the end of a state, an int and a bool, while a receiver on the same object records the events it
 * is sent. The tween test lets the engine's frames move time along, so its timings rest on 60
 * frames a second.
 */
#include <gtest/gtest.h>

#include "../engine_fixture.h"
#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/tween.h"

using namespace engine::ui;

namespace {

class Receiver : public engine::Component, public AnimationEventReceiver {
  public:
    std::vector<std::string> heard;
    // Returning false tells the animator that nobody took the event, which it then logs; a refused
    // operation is not recorded in heard.
    bool receiveAnimationEvent(const std::string& operation) override {
        if (operation == "Unknown") return false;
        heard.push_back(operation);
        return true;
    }
};

// Builds idle, in, open and closed. The first state added is the current one at the start. A
// transition with an empty from is not tied to one state: the trigger is taken from idle below,
// the int condition from open.
Animator* screenAnimator(engine::GameObject& object) {
    auto* animator = object.addComponent<Animator>();
    animator->addState({"idle", 0, false, {}});
    animator->addState({"in", 0.5f, false, {{0.25f, "HalfIn"}, {0.5f, "InDone"}}});
    animator->addState({"open", 1, true, {}});
    animator->addState({"closed", 0, false, {{0, "Unknown"}}});
    animator->addTransition({"", "in", "screen_in"});
    Animator::Transition end;
    end.from = "in";
    end.to = "open";
    end.atEnd = true;
    animator->addTransition(end);
    Animator::Transition byInt;
    byInt.to = "closed";
    byInt.intParameter = "mode";
    byInt.intValue = 2;
    animator->addTransition(byInt);
    Animator::Transition byBool;
    byBool.from = "closed";
    byBool.to = "idle";
    byBool.boolParameter = "reset";
    animator->addTransition(byBool);
    return animator;
}

}  // namespace

class AnimationTest : public EngineTest {};

TEST_F(AnimationTest, TriggersParametersAndEndsMoveTheStatesAndEventsCallOperations) {
    auto* object = engine::GameObject::create("Screen");
    auto* receiver = object->addComponent<Receiver>();
    Animator* animator = screenAnimator(*object);
    EXPECT_EQ(animator->currentState(), "idle");
    animator->setTrigger("screen_in");
    EXPECT_EQ(animator->currentState(), "in");
    EXPECT_FALSE(animator->isTriggerSet("screen_in"));  // consumed
    // 0.3 seconds pass the event at 0.25 but not the one at 0.5; the next step reaches 0.6, which
    // fires InDone and ends the state.
    animator->advance(0.3f);
    EXPECT_EQ(receiver->heard, std::vector<std::string>{"HalfIn"});
    animator->advance(0.3f);
    EXPECT_EQ(receiver->heard, (std::vector<std::string>{"HalfIn", "InDone"}));
    EXPECT_EQ(animator->currentState(), "open");
    animator->advance(5);  // a looping state stays
    EXPECT_EQ(animator->currentState(), "open");

    // Opened before the step into closed, because that state's event sits at time 0 and fires on
    // entry.
    engine::LogCapture log;
    animator->setInteger("mode", 2);
    animator->advance(0);
    EXPECT_EQ(animator->currentState(), "closed");
    EXPECT_TRUE(log.containsPart("Unknown"));  // an event without a receiver is reported
    animator->setBool("reset", true);
    // mode still holds 2 here, yet this one step comes to rest in idle.
    animator->advance(0);
    EXPECT_EQ(animator->currentState(), "idle");
    EXPECT_FALSE(animator->play("nowhere"));
}

TEST_F(AnimationTest, TweensEaseToTheirTargetAndEndWithTheirObject) {
    EXPECT_FLOAT_EQ(Tweens::evaluate(Ease::Linear, 0.25f), 0.25f);
    EXPECT_GT(Tweens::evaluate(Ease::QuadOut, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(Tweens::evaluate(Ease::QuadIn, 1), 1);

    auto* object = engine::GameObject::create("Panel");
    auto* group = object->addComponent<CanvasGroup>();
    group->alpha = 0;
    bool done = false;
    Tweens::Options options;
    options.ease = Ease::Linear;
    options.onComplete = [&] { done = true; };
    Tweens::fade(*group, 1, 0.5f, options);
    rt().runFrames(15);  // a quarter second at 60 frames a second
    // Half of the 0.5 seconds has passed, so a linear fade stands at 0.5. One frame moves it by
    // about 0.033, and the tolerance allows for a frame more or less.
    EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
    EXPECT_FALSE(done);
    // 35 frames in all are about 0.58 seconds, past the end of the fade.
    rt().runFrames(20);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_TRUE(done);
    EXPECT_EQ(Tweens::runningOn(*object), 0u);

    // A tween whose object goes is never called again.
    int calls = 0;
    Tweens::run(*object, 0, 1, 1, [&](float) { ++calls; });
    rt().frame();
    int before = calls;
    engine::destroy(object);
    rt().runFrames(5);
    // Leaves room for one last call, in case the object lives on until the end of the frame.
    EXPECT_LE(calls, before + 1);
    // No time at all jumps to the end at once.
    auto* other = engine::GameObject::create("Other");
    float value = 0;
    Tweens::run(*other, 0, 3, 0, [&](float v) { value = v; });
    EXPECT_FLOAT_EQ(value, 3);
}
