/*
 * Drives the mood rules of a member directly: mood changes weighed by check order, sickness,
 * healing by a meal, the limit scaled by Ambition and tiredness from team energy. The tests put
 * the member in a situation by writing its rows, call one method and read back mood, health or
 * state. The rows written are the ones the member reads, so they have to be set after the club has
 * started and before the call. Table-driven tests call freshCase first, so that no case starts
 * from the moods of the one before.
 */
#include <string>

#include "club/game_mode_ceo_history.h"
#include "club/house/member_events.h"
#include "club/house/member_fixture.h"
#include "data/club/member_state.h"

using MoodState = DB::ClubMember::MoodState;

namespace {

constexpr int kGamer = 11;

}  // namespace

// With the shipped check orders (Tired 3, Angry 5).
TEST_F(MemberTest, AMoodIsAdmittedByItsCheckOrderUnlessThePriorityIsNotChecked) {
    struct Case {
        const char* current;
        MoodState next;
        bool checkForPriority;
        MoodState expected;
    };
    const Case cases[] = {
        {"Angry", MoodState::Tired, true, MoodState::Angry},
        {"Tired", MoodState::Angry, true, MoodState::Angry},
        {"Angry", MoodState::Tired, false, MoodState::Tired},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.current) + " -> " + enumName(c.next));
        freshCase();
        startMembers({{kGamer, kClub, 1}});
        setMood(kGamer, c.current);
        // A marker different from the 80 passed below, so a refused change can be seen to leave
        // the old value in place.
        memberOf(kGamer)->MyState()->special_mood_value = 55;
        // Created after start-up, so the count covers the one call below.
        EventRecorder<house::CEOMemberChangedMoodEvent> changes;

        memberOf(kGamer)->changeToSpecialMoodState(c.next, 80, c.checkForPriority, "", false,
                                                   false);

        EXPECT_EQ(memberOf(kGamer)->Mood_State(), c.expected);
        bool admitted = c.expected == c.next;
        // One admitted change is announced twice, a refused one not at all.
        EXPECT_EQ(changes.events.size(), admitted ? 2u : 0u);
        EXPECT_EQ(memberOf(kGamer)->MyState()->special_mood_value, admitted ? 80 : 55);
    }
}

TEST_F(MemberTest, ASpecialMoodStopsTheTeamTaskAndDisobeys) {
    startMembers({{kGamer, kClub, 1}});
    // The rest order puts the member in TeamTask, which gives the mood change a task to stop.
    // Stressed has check order 5 against 1 for Normal, so it passes the priority check.
    memberOf(kGamer)->ManageEvent(task("team_rest"));

    memberOf(kGamer)->changeToSpecialMoodState(MoodState::Stressed, 100, true, "", true, true);

    EXPECT_EQ(stateOf(kGamer), "SpecialMoodDisobeing");
    EXPECT_TRUE(memberOf(kGamer)->MyState()->pending_office);
}

TEST_F(MemberTest, AThirdMemberUnderTheSickLimitStaysWellWhileTwoAreSick) {
    startMembers({{11, kClub, 1}, {12, kClub, 2}, {13, kClub, 3}});
    setMood(11, "Sick");
    setMood(12, "Sick");
    memberOf(13)->MyState()->health = 5;

    memberOf(13)->checkSick();

    EXPECT_EQ(memberOf(13)->Mood_State(), MoodState::Normal);
    // Leaves one sick member. The health of 5 is untouched, so the second check differs from the
    // first just in the number of sick.
    setMood(12, "Normal");
    memberOf(13)->checkSick();
    EXPECT_EQ(memberOf(13)->Mood_State(), MoodState::Sick);
}

TEST_F(MemberTest, ASickMemberIsHealedByTheNextMeal) {
    startMembers({{kGamer, kClub, 1, 2, false, "STARTER", "STARTER", 0}});
    setMood(kGamer, "Sick");
    memberOf(kGamer)->MyState()->health = 30;

    team->ProcessComida();

    EXPECT_EQ(memberOf(kGamer)->Health(), 50);
    EXPECT_EQ(memberOf(kGamer)->Mood_State(), MoodState::Normal);
}

TEST_F(MemberTest, HealthAtZeroMakesTheMemberSickOnceTheSecondHouseHudIsOpen) {
    startMembers({{kGamer, kClub, 1}});
    memberOf(kGamer)->setHealth(-5);
    EXPECT_EQ(memberOf(kGamer)->Health(), 0);
    EXPECT_EQ(memberOf(kGamer)->Mood_State(), MoodState::Normal);

    club::GameMode_CEOHistory::unlockHistoryBlock(DB::CEOHistoryBlock::HUD_HOUSE_2_INIT);
    // Health is already 0, so clamping -5 gives 0 again and a delta of 0; the member still falls
    // sick, which shows that the check does not depend on health having changed.
    memberOf(kGamer)->setHealth(-5);

    EXPECT_EQ(memberOf(kGamer)->Mood_State(), MoodState::Sick);
    EXPECT_EQ(memberOf(kGamer)->MyState()->special_mood_value, 100);
    EXPECT_EQ(memberOf(kGamer)->LastDeltaHealth(), 0);
}

TEST_F(MemberTest, TheMoodLimitFallsWithAmbitionWithinOneAndNinetyNine) {
    struct Case {
        float ambition;
        float limit;
    };
    // The limits fit 20 minus a tenth of Ambition, then clamped: 100 gives 10, 250 gives -5 and so
    // 1, -800 gives 100 and so 99.
    for (const Case& c : {Case{0, 20}, Case{100, 10}, Case{250, 1}, Case{-800, 99}}) {
        SCOPED_TRACE(c.ambition);
        freshCase();
        startMembers({{kGamer, kClub, 1, 2, false, "STARTER", "STARTER", c.ambition}});
        EXPECT_EQ(memberOf(kGamer)->CalculeAmountLimit(20), c.limit);
    }
}

// The Tired limit is 25 here (Ambition 0).
TEST_F(MemberTest, TeamEnergyAtTheLimitTiresAndEnergyGainedAboveItRests) {
    struct Case {
        float teamEnergy;
        float lastTaskEnergy;
        const char* before;
        MoodState after;
    };
    // 25 is already at the limit and tires. A Tired member recovers at 30 after gaining 5, but not
    // at 20, which is still under the limit. Angry stays at 10 because its check order 5 outranks
    // Tired's 3.
    const Case cases[] = {
        {25, -1, "Normal", MoodState::Tired}, {30, -1, "Normal", MoodState::Normal},
        {30, 5, "Tired", MoodState::Normal},  {20, 5, "Tired", MoodState::Tired},
        {10, -1, "Angry", MoodState::Angry},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " at " + std::to_string(c.teamEnergy));
        freshCase();
        // Loaded by hand because startMembers has no parameter for the team energy.
        loadClub({{kGamer, kClub, 1}}, memberContent({{kGamer, kClub, 1}}), c.teamEnergy);
        startClub();
        setMood(kGamer, c.before);

        memberOf(kGamer)->checkEnergyStates(c.lastTaskEnergy);

        EXPECT_EQ(memberOf(kGamer)->Mood_State(), c.after);
    }
}
