/*
 * Tests the walking limits, animation triggers, timed breaks and held task objects of a house
 * character. Most cases call one method on a freshly spawned character and then read the
 * animator's triggers or the captured log. Spawning again for each case keeps a trigger left set
 * by one from passing the next. The break test instead steps the runtime frame by frame and notes
 * when the trigger appears.
 */
#include <string>
#include <vector>

#include "characters/npc/npc_locomotion_fixture.h"
#include "club/house/game_mode_spawner_manager.h"
#include "club/house/member_task_ports.h"

namespace {

using characters::NPCLocomotionController;

TEST(ForbidenWalkAreaTest, ThePointIsInUpToTheRadiusOnEveryAxis) {
    // The distance is measured in three dimensions and the edge counts as inside. The last case is
    // 1.5 away along x and 1.5 above, about 2.12 in all, so it is outside a radius of 2.
    const house::ForbidenWalkArea area{"sofa", {1, 0, 1}, 2};
    struct Case {
        engine::Vec3 point;
        bool inside;
    } cases[] = {
        {{3, 0, 1}, true},         // exactly 2 away
        {{1, 2, 1}, true},         // 2 above the centre
        {{1, 0, -1.01f}, false},   // 2.01 away
        {{2.5f, 1.5f, 1}, false},  // within 2 on the ground, but not counting the height
    };
    for (const Case& c : cases)
        EXPECT_EQ(area.PointIsIn(c.point), c.inside)
            << c.point.x << " " << c.point.y << " " << c.point.z;
}

// A flirt animator that tells the order of the triggers by the state it ends in: an answer
// fired before the discard lands in "WrongOrder".
void addFlirtStates(engine::Animator& animator) {
    for (const char* state : {"Stand", "Flirt_P2_Good_01", "Flirt_P2_Bad_01", "Discarded",
                              "GoodAnswer", "BadAnswer", "WrongOrder"})
        animator.addState({.name = state});
    for (const char* playing : {"Flirt_P2_Good_01", "Flirt_P2_Bad_01"}) {
        animator.addTransition({.from = playing, .to = "Discarded", .trigger = "DISCARD_FLIRT"});
        animator.addTransition({.from = playing, .to = "WrongOrder", .trigger = "FLIRT_GOOD"});
        animator.addTransition({.from = playing, .to = "WrongOrder", .trigger = "FLIRT_BAD"});
    }
    // Answers are accepted from Stand as well as from Discarded, so an answer with nothing playing
    // needs no discard to get through.
    for (const char* from : {"Stand", "Discarded"}) {
        animator.addTransition({.from = from, .to = "GoodAnswer", .trigger = "FLIRT_GOOD"});
        animator.addTransition({.from = from, .to = "BadAnswer", .trigger = "FLIRT_BAD"});
    }
}

TEST_F(NPCLocomotionTest, AFlirtAnswerDiscardsTheAnswerStillPlayingFirst) {
    struct Case {
        const char* playing;
        void (NPCLocomotionController::*answer)();
        const char* endsIn;
    } cases[] = {
        {"Flirt_P2_Good_01", &NPCLocomotionController::FlirtBad, "BadAnswer"},
        {"Flirt_P2_Bad_01", &NPCLocomotionController::FlirtGood, "GoodAnswer"},
        {"Stand", &NPCLocomotionController::FlirtBad, "BadAnswer"},
    };
    // With Flirt_P2_Good_01 playing, FlirtBad must first fire DISCARD_FLIRT, which leads to
    // Discarded, and then FLIRT_BAD, which leads to BadAnswer. The other order would end in
    // WrongOrder.
    for (const Case& c : cases) {
        NPCLocomotionController* npc = spawnCharacter();
        engine::Animator& animator = animatorOf(*npc);
        addFlirtStates(animator);
        ASSERT_TRUE(animator.play(c.playing, 0));
        (npc->*c.answer)();
        EXPECT_EQ(animator.currentState(0), c.endsIn) << c.playing;
        // Stand has no transition on DISCARD_FLIRT, so a needless discard would stay set and be
        // caught here.
        EXPECT_FALSE(animator.isTriggerSet("DISCARD_FLIRT")) << "a discard with nothing to discard";
    }
}

TEST_F(NPCLocomotionTest, TaskAnimationsFireTheTriggerNamedAfterTheValue) {
    // Where the trigger name ends in a number, it is one more than the value: 2 gives
    // TRAINING_IDLE_3 and 4 gives SOFA_IDLE_5. Other names, such as MEET_MOOD for 1, carry no
    // number.
    struct Case {
        const char* operation;
        int value;
        const char* trigger;  // none: refused with a warning
    } cases[] = {
        {"TMTask_Train", 2, "TRAINING_IDLE_3"},
        {"TMTask_SofaIdle", 4, "SOFA_IDLE_5"},
        {"TMOfficeMetting", 1, "MEET_MOOD"},
        {"TMOfficeStartCEO", 5, "CEOSTAFF_TABLE_IDLE"},
        {"TMDisobeing", 3, "MOOD_NERVOUS"},
        {"TMTask_IndividualSpeech", 3, nullptr},  // three values only
        {"TMTask_Dance", 0, nullptr},
    };
    for (const Case& c : cases) {
        NPCLocomotionController* npc = spawnCharacter();
        // Cleared after the spawn, so that the warning, or the silence, belongs to the call below
        // alone.
        logLines.clear();
        house::memberTaskBody().PlayTaskAnimation(*npc, c.operation, c.value);
        if (c.trigger) {
            EXPECT_TRUE(animatorOf(*npc).isTriggerSet(c.trigger)) << c.operation;
            EXPECT_TRUE(logLines.empty()) << c.operation;
        } else {
            EXPECT_TRUE(logged(std::string("No task trigger ") + c.operation)) << c.operation;
        }
    }
    NPCLocomotionController* npc = spawnCharacter();
    npc->TMTask_Train(house::ActionTriggerTraining::TRAINING_IDLE_3);
    EXPECT_TRUE(animatorOf(*npc).isTriggerSet("TRAINING_IDLE_3"));
}

TEST_F(NPCLocomotionTest, CEOBreaksFallWithinEachPeriodOfTimePlusVariation) {
    NPCLocomotionController* npc = spawnCharacter();
    // Breaks with a variant parameter are switched on first, to show that SetCEOBreaks replaces
    // them: the parameter must still be 0 at the end.
    npc->EnableBreaks("gab_Style_Is", 3);
    npc->SetCEOBreaks(10, 3);
    std::vector<float> breaks;
    // Runs for at most 2400 frames, or 40 seconds, just past the latest second break at 39.
    // Counting from 1 makes frame / 60 the time passed once that frame has run.
    for (int frame = 1; frame <= 40 * 60 && breaks.size() < 2; ++frame) {
        frames(1);
        if (animatorOf(*npc).isTriggerSet("BREAK_TRIGGER")) {
            breaks.push_back(frame / 60.0f);
            // No state consumes the trigger, so without this reset the next frame would count the
            // same break again.
            animatorOf(*npc).resetTrigger("BREAK_TRIGGER");
        }
    }
    ASSERT_EQ(breaks.size(), 2u) << "plain break triggers, not the earlier variant parameter";
    // The second window is the first one moved on by 13 seconds, the 10 of time plus the 3 of
    // variation: 20 to 26 becomes 33 to 39. The tolerance of 0.05 is three frames.
    EXPECT_GE(breaks[0], 20 - 0.05f);
    EXPECT_LE(breaks[0], 26 + 0.05f);
    EXPECT_GE(breaks[1], 33 - 0.05f);
    EXPECT_LE(breaks[1], 39 + 0.05f);
    EXPECT_EQ(animatorOf(*npc).getInteger("gab_Style_Is"), 0);
}

TEST_F(NPCLocomotionTest, TheTaskObjectSitsOnItsHookUntilDeleted) {
    engine::Runtime::get().registerPrefab("Test_Cup", [](engine::GameObject&) {});
    NPCLocomotionController* npc = spawnCharacter();
    auto* hand = engine::GameObject::create("Hand");
    hand->transform().setParent(&npc->transform(), false);
    // A hook away from the character's origin, so the cup's zero local position means that it sits
    // on the hand.
    hand->transform().localPosition = {0.3f, 1, 0};
    npc->Anchor_Hook_Hand_R = hand;

    // Three refusals come first: no anchor, an anchor the body does not have, and an empty prefab
    // name. Each must log its own message, and none may leave an instance behind.
    npc->Execute_InstanciateObject(characters::PawnPropAnchor::None, "Test_Cup");
    EXPECT_TRUE(logged("has no hook None for its task object"));
    logLines.clear();
    npc->Execute_InstanciateObject(characters::PawnPropAnchor::Hook_Hand_L, "Test_Cup");
    EXPECT_TRUE(logged("has no hook Hook_Hand_L for its task object")) << "a hook the body lacks";
    logLines.clear();
    npc->Execute_InstanciateObject(characters::PawnPropAnchor::Hook_Hand_R, "");
    EXPECT_TRUE(logged("misses the task object '' to instantiate"));
    EXPECT_FALSE(npc->idleAnimationObjectInstance);

    npc->Execute_InstanciateObject(characters::PawnPropAnchor::Hook_Hand_R, "Test_Cup");
    engine::GameObject* cup = npc->idleAnimationObjectInstance.get();
    ASSERT_TRUE(cup);
    EXPECT_EQ(cup->transform().parent(), &hand->transform());
    EXPECT_EQ(cup->transform().localPosition, Vec3::zero());
    // A second reference, because the member could be cleared while the cup lived on; this one
    // turns empty when the object itself is destroyed.
    engine::Ref<engine::GameObject> kept(cup);
    npc->Execute_DeleteInstanciatedObject();
    frames(1);
    EXPECT_FALSE(kept);
    EXPECT_FALSE(npc->idleAnimationObjectInstance);
}

}  // namespace
