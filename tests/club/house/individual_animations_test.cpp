/*
 * Runs the member's animator controller through short scripts of parameters and triggers, then
 * compares the state it ends in and the listener events it raised. Each case builds a fresh
 * member, brings him to idle and only then starts recording. The steps advance the animator by
 * hand, so the timing does not depend on frames.
 */
#include <string>
#include <vector>

#include "characters/animation/animation_events.h"
#include "club/house/member_animator_controllers.h"
#include "club/house/member_fixture.h"
#include "club/house/staff_animator_controllers.h"
#include "engine/world/animator.h"

namespace {

using house::AnimationListenerType;
using Moment = house::AnimatorEvent::AnimatorEventType;

// Cuts a recorded event down to the two fields the cases compare; the default equality lets whole
// lists be compared in order.
struct Heard {
    Moment moment;
    AnimationListenerType listener;
    bool operator==(const Heard&) const = default;
};

}  // namespace

// The member's controller plays what the individual, mood and office states ask for, and its
// listeners tell the house the moments those states wait for.
TEST_F(MemberTest, TheMemberControllerPlaysTheIndividualAndMoodAnimations) {
    // A null name leaves that parameter alone, so a step made only of nulls just lets time pass.
    struct Step {
        const char* intName;
        int intValue;
        const char* boolName;
        bool boolValue;
        const char* trigger;
        float seconds;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        const char* stateAfter;
        std::vector<Heard> heard;
    };
    // A first step of 0.1 seconds enters the state, and a longer one lets it run out. The relax
    // activity gets 4.1 seconds more to end and return to idle, while fighter B and the office
    // meeting are checked while they still play.
    const Case cases[] = {
        {"a relax activity plays once and goes back to idle",
         {{"individual_task_state_is", 4, nullptr, false, "INDIVIDUAL_TASK", 0.1f},
          {nullptr, 0, nullptr, false, nullptr, 4.1f}},
         "idle",
         {{Moment::ENTER, AnimationListenerType::AnimationListenerStateIn},
          {Moment::EXIT, AnimationListenerType::AnimationListenerStateIn},
          {Moment::ENTER, AnimationListenerType::AnimationListenerIdle}}},
        {"the walk out ends away from the house",
         {{nullptr, 0, "Entry", false, "HOUSE_ENTRY_EXIT", 0.1f},
          {nullptr, 0, nullptr, false, nullptr, 2.1f}},
         "House_Outside",
         {{Moment::ENTER, AnimationListenerType::AnimationListenerFinishExit},
          {Moment::EXIT, AnimationListenerType::AnimationListenerFinishExit}}},
        {"a mood break goes back to the mood",
         {{nullptr, 0, nullptr, false, "MOOD_DEPRESSED", 0.1f},
          {nullptr, 0, nullptr, false, "BREAK_TRIGGER", 2.1f}},
         "disobeing_MOOD_DEPRESSED",
         {{Moment::ENTER, AnimationListenerType::AnimationListenerMoodBreak},
          {Moment::EXIT, AnimationListenerType::AnimationListenerMoodBreak}}},
        {"fighter B",
         {{nullptr, 0, "FIGHTER_A", false, "MOOD_FIGHT", 0.1f}},
         "discussion_fighter_B",
         {}},
        {"the office's mood meeting",
         {{"meet_mood_state_is", 4, nullptr, false, "MEET_MOOD", 0.1f}},
         "office_MEET_MOOD",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshCase();
        startMembers({{11, kClub, 1}});
        // Both sets of states are registered before Customize, and the animator is fetched after
        // it, so the member is dressed with the controllers already known.
        house::registerMemberAnimatorControllers();
        house::registerStaffAnimatorStates();
        memberOf(11)->Customize();
        engine::Animator* animator = memberOf(11)->Animator();
        // He settles in idle before the recorder exists, so this first entry into idle is not
        // among the events heard.
        animator->advance(0.1f);
        ASSERT_EQ(animator->currentState(), "idle");
        EventRecorder<house::AnimatorEvent> heard;
        for (const Step& step : c.steps) {
            // The values go in before the trigger and all of them before the advance, because the
            // trigger's transition chooses its state by them. Fighter B, for one, is chosen by
            // FIGHTER_A being false.
            if (step.intName) animator->setInteger(step.intName, step.intValue);
            if (step.boolName) animator->setBool(step.boolName, step.boolValue);
            if (step.trigger) animator->setTrigger(step.trigger);
            animator->advance(step.seconds);
        }
        EXPECT_EQ(animator->currentState(), c.stateAfter);
        std::vector<Heard> got;
        // Leaving idle is dropped, since each case starts that way and it would tell nothing.
        // Entering idle is kept, because the relax activity has to show its return.
        for (const auto& e : heard.events)
            if (e.listenerType != AnimationListenerType::AnimationListenerIdle ||
                e.animatorEventType == Moment::ENTER)
                got.push_back({e.animatorEventType, e.listenerType});
        EXPECT_EQ(got, c.heard);
    }
}
