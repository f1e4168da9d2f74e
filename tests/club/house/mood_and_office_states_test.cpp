/*
 * Follows members through office meetings, quarrels and sitting out in a bad mood. An order puts a
 * member into the state; the start of his idle animation, sent by idleStarts(), is what then
 * places him at an anchor and triggers the matching animation. Anchors and seats are shared
 * between members, so the tests also check who holds one and that a stop gives it back. The body
 * records the triggered animations in order, and the log is captured where a warning or an error
 * is expected.
 */
#include <memory>
#include <string>
#include <vector>

#include "club/flow/ceo_flow_state_events.h"
#include "club/house/individual_task_fixture.h"
#include "club/house/service_areas.h"
#include "club/house/tm_state_discussion.h"
#include "club/house/tm_state_office_meeting.h"
#include "club/house/tm_state_special_mood_disobeing.h"
#include "core/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/world/animator.h"

namespace {

using club::CEOMeetingType;
using house::AnimationListenerType;
using Moment = house::AnimatorEvent::AnimatorEventType;

std::shared_ptr<house::TMMettingOfficeEvent> meeting(CEOMeetingType type, bool isCeo = false) {
    return std::make_shared<house::TMMettingOfficeEvent>(isCeo, type);
}

}  // namespace

// Avatar 0 for the manager's own character, 1 at anchor A, 2 at B; the mood parameter only in a
// mood meeting.
TEST_F(IndividualTaskTest, TheOfficeTellsTheAnimatorWhoSitsWhereAndWhy) {
    struct Case {
        const char* name;
        CEOMeetingType type;
        bool secondInTheOffice;
        bool isCeo;
        const char* mood;
        const char* parameter;
        int avatar;
        int moodNumber;  // -1: not set
        const char* animation;
    };
    // The number after the animation's name follows the meeting: 1 for a mood, 2 for a gift, 0 for
    // a discussion or a visitor. The avatar parameter changes its name with the meeting too.
    // "Tired" has no meeting of its own and gets mood number 1.
    const Case cases[] = {
        {"stressed at B", CEOMeetingType::SPECIAL_MOOD, true, false, "Stressed",
         "meet_mood_avatar_is", 2, 4, "TMOfficeMetting 1"},
        {"depressed at A", CEOMeetingType::SPECIAL_MOOD, false, false, "Depressed",
         "meet_mood_avatar_is", 1, 3, "TMOfficeMetting 1"},
        {"a mood of no meeting reads as angry", CEOMeetingType::SPECIAL_MOOD, false, false, "Tired",
         "meet_mood_avatar_is", 1, 1, "TMOfficeMetting 1"},
        {"gift", CEOMeetingType::WAITING_GIFT, false, false, "Normal", "meet_gif_avatar_is", 1, -1,
         "TMOfficeMetting 2"},
        {"the manager himself", CEOMeetingType::DISCUSSION, true, true, "Normal",
         "meet_conflicts_avatar_is", 0, -1, "TMOfficeMetting 0"},
        {"a visitor", CEOMeetingType::SPECIAL_CHARACTER, false, false, "Normal",
         "meet_conflicts_avatar_is", 1, -1, "TMOfficeMetting 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshCase();
        startHouse(2);
        ListeningStaff* ceo = hire("CEO");
        setMood(12, c.mood);
        // Member 11 is ordered and placed first and takes anchor A, which leaves B for member 12.
        if (c.secondInTheOffice) {
            order(11, meeting(c.type));
            idleStarts(11);
        }
        // Drops what member 11 triggered, so the list compared below holds the one animation of
        // member 12.
        body->animations.clear();
        order(12, meeting(c.type, c.isCeo));
        ASSERT_EQ(stateOf(12), "OfficeMeeting");
        // Locked from the entry on, before the member is placed.
        EXPECT_TRUE(memberOf(12)->GetState("OfficeMeeting")->Locked());
        idleStarts(12);

        engine::Animator* animator = memberOf(12)->Animator();
        EXPECT_EQ(animator->getInteger(c.parameter), c.avatar);
        // A parameter that was not set reads as 0, so the -1 of the table is compared as 0.
        EXPECT_EQ(animator->getInteger("meet_mood_state_is"), c.moodNumber < 0 ? 0 : c.moodNumber);
        EXPECT_EQ(body->animations, std::vector<std::string>{c.animation});
        const char* anchor = c.secondInTheOffice ? "Office_B" : "Office_A";
        EXPECT_EQ(memberOf(12)->transform().position(),
                  engine::GameObject::find(anchor)->transform().position());
        // The hired CEO hears one arrival per placed member: two when member 11 came in first,
        // otherwise one.
        EXPECT_EQ(ceo->count<house::TMOfficeMeeting_ArrivedEvent>(), c.secondInTheOffice ? 2 : 1);
    }
}

TEST_F(IndividualTaskTest, AMeetingWithoutTheManagerSaysSoAndWaitsForItsStop) {
    startHouse(1);
    // Nobody is hired as CEO here. The capture starts before the order so that the error is caught
    // whether it is logged at the entry or at the placement.
    engine::LogCapture log;
    order(11, meeting(CEOMeetingType::SPECIAL_MOOD));
    idleStarts(11);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "NO CEO Found on TMState_OfficeMeeting"));
    EXPECT_EQ(stateOf(11), "OfficeMeeting");

    // Not by an order without force; by the stop, which frees anchor A.
    order(11, std::make_shared<house::TMIdleEvent>());
    EXPECT_EQ(stateOf(11), "OfficeMeeting");
    auto* office = mode->GetMettingOfficeArea();
    // The refused order has released nothing: the member still holds his anchor.
    EXPECT_FALSE(office->getAnchorAFree());
    order(11, std::make_shared<house::TMStopTeamTaskEvent>());
    EXPECT_EQ(stateOf(11), "Idle");
    EXPECT_TRUE(office->getAnchorAFree());
}

TEST_F(IndividualTaskTest, TheFirstOfAQuarrelHoldsAnchorAUntilHeLeaves) {
    startHouse(3);
    auto* quarrel = mode->GetDiscussionArea();
    for (int id : {11, 12})
        order(id, std::make_shared<DB::TMStartDiscussionEvent>());
    ASSERT_EQ(stateOf(12), "Discussion");
    // Member 11 was ordered first, but member 12 is placed first and gets anchor A. The claim is
    // made at the placement, not at the entry into the state.
    idleStarts(12);
    idleStarts(11);
    idleStarts(12);  // placed once per entry

    EXPECT_TRUE(memberOf(12)->Animator()->getBool("FIGHTER_A"));
    EXPECT_FALSE(memberOf(11)->Animator()->getBool("FIGHTER_A"));
    EXPECT_EQ(memberOf(12)->transform().position(), quarrel->anchorA->transform().position());
    EXPECT_EQ(memberOf(11)->transform().position(), quarrel->anchorB->transform().position());
    // Three idle starts give three animation entries, while the positions and the FIGHTER_A flags
    // stay as the first placements set them.
    EXPECT_EQ(body->animations,
              (std::vector<std::string>{"TMDiscussion 0", "TMDiscussion 0", "TMDiscussion 0"}));
    EXPECT_FALSE(quarrel->getAnchorAFree());

    // Member 11 stood at B, so his leaving must not free A; the stop of member 12 does.
    order(11, std::make_shared<house::TMStopTeamTaskEvent>());
    EXPECT_FALSE(quarrel->getAnchorAFree());
    order(12, std::make_shared<house::TMStopTeamTaskEvent>());
    EXPECT_TRUE(quarrel->getAnchorAFree());

    // Member 13 takes A; member 12, back in a quarrel and stopped before his placement, still
    // frees A by his last placement's flag.
    order(13, std::make_shared<DB::TMStartDiscussionEvent>());
    idleStarts(13);
    order(12, std::make_shared<DB::TMStartDiscussionEvent>());
    order(12, std::make_shared<house::TMStopTeamTaskEvent>());
    EXPECT_TRUE(quarrel->getAnchorAFree());
}

TEST_F(IndividualTaskTest, ADisobeyingMemberHoldsHisSeatAndHisMoodsVoiceLoopsInHisBreaks) {
    startHouse(2);
    auto* area = mode->GetDisobeingArea();
    setMood(12, "Depressed");
    order(12, std::make_shared<house::TMDisobeyEvent>());
    ASSERT_EQ(stateOf(12), "SpecialMoodDisobeing");
    auto* state = stateAs<house::TMState_SpecialMoodDisobeing>(12, "SpecialMoodDisobeing");
    // The seat is taken as soon as the state is entered, before the member is moved to it.
    ASSERT_TRUE(state->disobeingAnchor);
    // Copied now because the seat is looked up again after the stop, when the state need not hold
    // an anchor any more.
    const int seat = state->disobeingAnchor->index;
    EXPECT_FALSE(area->seatsAvailability[static_cast<size_t>(seat)].available);
    const std::string voice = "Players/marvek_audio_fx_mood_depressed";
    auto* sounds = core::SoundManager::Instance();

    // Not placed yet: a break says nothing.
    animatorSays(12, Moment::ENTER, AnimationListenerType::AnimationListenerMoodBreak);
    EXPECT_FALSE(sounds->isLooping(voice));
    idleStarts(12);
    EXPECT_EQ(body->animations, std::vector<std::string>{"TMDisobeing 2"});
    EXPECT_EQ(memberOf(12)->transform().position(), state->disobeingAnchor->transform().position());
    // The same event that was silent before the placement now starts the loop, and the matching
    // EXIT ends it.
    animatorSays(12, Moment::ENTER, AnimationListenerType::AnimationListenerMoodBreak);
    EXPECT_TRUE(sounds->isLooping(voice));
    animatorSays(12, Moment::EXIT, AnimationListenerType::AnimationListenerMoodBreak);
    EXPECT_FALSE(sounds->isLooping(voice));

    // The voice stops at the exit even when the mood has gone meanwhile.
    animatorSays(12, Moment::ENTER, AnimationListenerType::AnimationListenerMoodBreak);
    // With the mood back to Normal, the clip to stop can no longer be worked out from the current
    // mood, so the loop has to be ended by what was started.
    setMood(12, "Normal");
    order(12, std::make_shared<house::TMStopTeamTaskEvent>());
    EXPECT_EQ(stateOf(12), "Idle");
    EXPECT_FALSE(sounds->isLooping(voice));
    EXPECT_TRUE(area->seatsAvailability[static_cast<size_t>(seat)].available);
}

TEST_F(IndividualTaskTest, TheSitOutAnimationFollowsTheMood) {
    struct Case {
        const char* mood;
        const char* animation;
        bool warned;
    };
    // Stressed, Nervous and Angry have numbers of their own. Tired has none: it falls back to 0,
    // the number of Angry, and logs a warning.
    const Case cases[] = {{"Stressed", "TMDisobeing 1", false},
                          {"Nervous", "TMDisobeing 3", false},
                          {"Angry", "TMDisobeing 0", false},
                          {"Tired", "TMDisobeing 0", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mood);
        freshCase();
        startHouse(1);
        setMood(11, c.mood);
        order(11, std::make_shared<house::TMDisobeyEvent>());
        // Started after the order, so a warning found here belongs to the idle start, where the
        // animation is chosen.
        engine::LogCapture log;
        idleStarts(11);
        EXPECT_EQ(body->animations, std::vector<std::string>{c.animation});
        EXPECT_EQ(log.containsPart("disobeing action trigger"), c.warned);
    }
}
