#include <gtest/gtest.h>

#include "../engine_fixture.h"
#include "engine/core/log.h"
#include "engine/world/animator.h"

using engine::Animator;
using engine::AnimatorController;
using engine::AnimatorParameterType;

namespace {

// Writes every enter and exit it hears, with its own label.
class Listener : public engine::StateMachineBehaviour {
  public:
    Listener(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}
    void onStateEnter(Animator&, const engine::AnimatorStateInfo& state, int layer) override {
        journal_.push_back("enter " + label_ + " " + state.name + " " + std::to_string(layer));
    }
    void onStateExit(Animator&, const engine::AnimatorStateInfo& state, int layer) override {
        journal_.push_back("exit " + label_ + " " + state.name + " " + std::to_string(layer));
    }

  private:
    std::vector<std::string>& journal_;
    std::string label_;
};

// A body layer (idle, wave on a trigger, sit on an int) and a face layer (blink looping).
AnimatorController characterController(std::vector<std::string>& journal) {
    AnimatorController c;
    c.name = "Character";
    c.parameters = {{"TO_WAVE", AnimatorParameterType::Trigger},
                    {"seat", AnimatorParameterType::Int, 0, 3},
                    {"happy", AnimatorParameterType::Bool, 0, 0, true},
                    {"weight", AnimatorParameterType::Float, 0.25f}};
    engine::AnimatorLayer body{"Body", {}, {}};
    auto listener = [&journal](std::string label) {
        return [&journal, label] { return std::make_unique<Listener>(journal, label); };
    };
    body.states.push_back({"Idle", 2, true, {}, {listener("idle")}});
    body.states.push_back({"Wave", 1, false, {}, {listener("wave")}});
    body.states.push_back({"Sit", 4, false, {}, {}});
    body.transitions.push_back({"", "Wave", "TO_WAVE"});
    engine::AnimatorTransition back;
    back.from = "Wave";
    back.to = "Idle";
    back.atEnd = true;
    body.transitions.push_back(back);
    engine::AnimatorTransition sit;
    sit.to = "Sit";
    sit.intParameter = "seat";
    sit.intValue = 1;
    body.transitions.push_back(sit);
    engine::AnimatorLayer face{"Face", {}, {}};
    face.states.push_back({"Blink", 0.5f, true, {}, {}});
    c.layers = {body, face};
    return c;
}

}  // namespace

class AnimatorTest : public EngineTest {
  protected:
    std::vector<std::string> journal;
    Animator* makeAnimator(const std::string& name = "Npc") {
        auto* animator = engine::GameObject::create(name)->addComponent<Animator>();
        animator->setController(std::make_shared<AnimatorController>(characterController(journal)));
        return animator;
    }
};

TEST_F(AnimatorTest, BehavioursHearEntriesAndExitsInOrderOnEachAnimatorOfTheirOwn) {
    Animator* a = makeAnimator("A");
    Animator* b = makeAnimator("B");
    EXPECT_TRUE(journal.empty());  // the default state is entered on the first update
    a->advance(0.1f);
    EXPECT_EQ(journal, std::vector<std::string>{"enter idle Idle 0"});
    a->setTrigger("TO_WAVE");
    a->advance(1.0f);  // the wave plays to its end and goes back
    EXPECT_EQ(journal, (std::vector<std::string>{"enter idle Idle 0", "exit idle Idle 0",
                                                 "enter wave Wave 0", "exit wave Wave 0",
                                                 "enter idle Idle 0"}));
    EXPECT_EQ(b->currentState(), "Idle");
    EXPECT_EQ(a->getBehaviours<Listener>().size(), 2u);
    EXPECT_NE(a->getBehaviours<Listener>()[0], b->getBehaviours<Listener>()[0]);
}

TEST_F(AnimatorTest, LayersPlayApartAndPlayStartsAtAFractionOfTheLength) {
    Animator* a = makeAnimator();
    EXPECT_EQ(a->layerCount(), 2);
    EXPECT_EQ(a->layerIndex("Face"), 1);
    EXPECT_EQ(a->layerIndex("Tail"), -1);
    a->advance(0.75f);
    EXPECT_EQ(a->currentState(1), "Blink");
    EXPECT_NEAR(a->stateTime(1), 0.25f, 1e-5f);  // looped once
    EXPECT_NEAR(a->stateTime(0), 0.75f, 1e-5f);

    ASSERT_TRUE(a->play("Sit", -1, 0.58f));  // found on the body layer
    engine::AnimatorStateInfo info = a->currentStateInfo(0);
    EXPECT_EQ(info.name, "Sit");
    EXPECT_FLOAT_EQ(info.length, 4.f);
    EXPECT_NEAR(info.normalizedTime, 0.58f, 1e-5f);
    EXPECT_EQ(a->currentState(1), "Blink");  // the other layer goes on
    EXPECT_FALSE(a->play("Blink", 0));       // not on that layer
    EXPECT_TRUE(a->currentState(7).empty());
    EXPECT_FLOAT_EQ(a->currentStateLength(7), 0.f);
}

TEST_F(AnimatorTest, SpeedStoppedPlaybackAndClearedTriggersHoldTheState) {
    Animator* a = makeAnimator();
    a->speed = 2;
    a->advance(0.5f);
    EXPECT_NEAR(a->stateTime(0), 1.0f, 1e-5f);

    a->stopPlayback();
    a->advance(0.5f);
    EXPECT_NEAR(a->stateTime(0), 1.0f, 1e-5f);
    a->play("Idle", 0, 0.f);
    a->advance(0.25f);
    EXPECT_NEAR(a->stateTime(0), 0.5f, 1e-5f);

    // A trigger no transition takes waits; cleared, it never fires.
    a->play("Sit", 0);
    a->setTrigger("NOBODY");
    a->resetAllTriggers();
    EXPECT_FALSE(a->isTriggerSet("NOBODY"));
}

TEST_F(AnimatorTest, ParametersStartAtTheControllerDefaults) {
    Animator* a = makeAnimator();
    EXPECT_EQ(a->getInteger("seat"), 3);
    EXPECT_TRUE(a->getBool("happy"));
    EXPECT_FLOAT_EQ(a->getFloat("weight"), 0.25f);
    EXPECT_EQ(a->getInteger("unknown"), 0);
    a->setInteger("seat", 1);
    a->setFloat("weight", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(a->getFloat("weight"), 0.f);
    a->advance(0.f);
    EXPECT_EQ(a->currentState(), "Sit");
    a->setController(std::make_shared<AnimatorController>(characterController(journal)));
    EXPECT_EQ(a->getInteger("seat"), 3);  // a new controller starts over
    EXPECT_EQ(a->currentState(), "Idle");
}

TEST_F(AnimatorTest, ControllersLoadByPathAndAnUnknownPathGivesNone) {
    std::vector<std::string>* journalPtr = &journal;
    AnimatorController::registerController(
        "Test/AC_Character", [journalPtr] { return characterController(*journalPtr); });
    auto loaded = AnimatorController::load("Test/AC_Character");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->layers.size(), 2u);
    engine::LogCapture log;
    EXPECT_FALSE(AnimatorController::load("Test/AC_Nothing"));
    EXPECT_TRUE(log.containsPart("Test/AC_Nothing"));
}

TEST_F(AnimatorTest, EditingASharedControllerLeavesTheOtherAnimatorsAlone) {
    auto shared = std::make_shared<AnimatorController>(characterController(journal));
    auto* a = engine::GameObject::create("A")->addComponent<Animator>();
    auto* b = engine::GameObject::create("B")->addComponent<Animator>();
    a->setController(shared);
    b->setController(shared);
    a->addState({"Dance", 1, false, {}, {}});
    EXPECT_TRUE(a->hasState("Dance"));
    EXPECT_FALSE(b->hasState("Dance"));
    EXPECT_EQ(shared->layers[0].states.size(), 3u);
}

TEST_F(AnimatorTest, ATriggerForTheNextStepWaitsForTheUpdateToBeTaken) {
    Animator* a = makeAnimator();
    a->advance(0.1f);
    journal.clear();
    a->setTriggerForNextStep("TO_WAVE");
    EXPECT_EQ(a->currentState(), "Idle");
    EXPECT_TRUE(a->isTriggerSet("TO_WAVE"));
    EXPECT_TRUE(journal.empty());
    a->advance(0.1f);
    EXPECT_EQ(a->currentState(), "Wave");
    EXPECT_FALSE(a->isTriggerSet("TO_WAVE"));
    EXPECT_EQ(journal, (std::vector<std::string>{"exit idle Idle 0", "enter wave Wave 0"}));
}
