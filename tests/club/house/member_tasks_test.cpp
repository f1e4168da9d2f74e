/*
 * Checks how a member's individual task is started, counted down and ended, and how an answered
 * gift request changes money and mood. The tests write straight into the member's state or the
 * money sheet, make one call, and then read the state fields, the current state's name and the
 * recorded events. Table rows call freshCase() before they start their members, so that money,
 * moods and alerts of one row do not leak into the next. Recorders are created after the set-up,
 * so that they hold what the tested call sent.
 */
#include <memory>
#include <string>

#include "base/club/ceo_cookie_events.h"
#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/house/member_events.h"
#include "club/house/member_fixture.h"
#include "club/house/tm_state_relax.h"
#include "core/state/state_events.h"
#include "data/club/member_state.h"
#include "data/club/member_transform.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/mail_templates.h"

using MoodState = DB::ClubMember::MoodState;
using club::CEOTimerTask;

namespace {

constexpr int kGamer = 11;

// A manager's controller that keeps the flow events it is handed.
class RecordingController : public club::PlayerControllerCEO {
  public:
    // The event is not passed on to the base controller, so a screen request stays in the list to
    // be inspected and nothing further is done with it here.
    void ManageEvent(const core::BaseEventPtr& e) override { events.push_back(e); }
    std::vector<core::BaseEventPtr> events;
};

}  // namespace

TEST_F(MemberTest, TheIndividualTaskCountdownHealsTheSpecialMoodAtItsEnd) {
    struct Case {
        float specialValue;
        float expectedValue;
        MoodState expectedMood;
    };
    // Healed to nothing, the mood is cleared, and a Normal member's value is 100 again.
    for (const Case& c : {Case{100, 70, MoodState::Stressed}, Case{25.5f, 100, MoodState::Normal},
                          Case{42.7f, 12, MoodState::Stressed}}) {
        SCOPED_TRACE(c.specialValue);
        freshCase();
        startClockAt(1);
        startMembers({{kGamer, kClub, 1}});
        setMood(kGamer, "Stressed");
        auto state = memberOf(kGamer)->MyState();
        // The heal value of 30 is taken off when the task ends: 100 - 30 leaves 70, and 42.7 - 30
        // = 12.7 is cut to 12, both still Stressed. 25.5 - 30 falls below zero, which clears the
        // mood.
        state->special_mood_value = c.specialValue;
        state->individual_task_heal_value = 30;
        // One unit is left, so the single ManageMoodValues() call below reaches 0 and runs the end
        // of the task.
        state->individual_remaining_time = 1;
        state->individual_task = "INDIVIDUAL_Relax";
        // Set together with the task name in the state, because the end of the task has to reset
        // both: one to the text "None", the other to the enum's None.
        memberOf(kGamer)->storedNextIndividualTask = CEOTimerTask::INDIVIDUAL_Relax;
        putIn(kGamer, "Relax");
        EventRecorder<club::CEOQueueCookieEvent> cookies;

        memberOf(kGamer)->GetState("Relax")->ManageMoodValues();

        EXPECT_EQ(state->special_mood_value, c.expectedValue);
        EXPECT_EQ(memberOf(kGamer)->Mood_State(), c.expectedMood);
        EXPECT_EQ(state->individual_remaining_time, 0);
        EXPECT_EQ(state->individual_task.str(), "None");
        EXPECT_EQ(memberOf(kGamer)->storedNextIndividualTask, CEOTimerTask::None);
        ASSERT_EQ(cookies.events.size(), 1u);
        EXPECT_EQ(cookies.events[0].type, club::CEOCookieType::IndividualTaskEnd);
        EXPECT_EQ(cookies.events[0].extraId, kGamer);
    }
}

TEST_F(MemberTest, TheCountdownWaitsWhileTheSpecialValueIsSpent) {
    startClockAt(1);
    startMembers({{kGamer, kClub, 1}});
    auto state = memberOf(kGamer)->MyState();
    // At a special value of 0 the same call that would end the countdown leaves it at 1.
    state->special_mood_value = 0;
    state->individual_remaining_time = 1;

    memberOf(kGamer)->GetState("Relax")->ManageMoodValues();

    EXPECT_EQ(state->individual_remaining_time, 1);
}

TEST_F(MemberTest, AGiftIsJudgedAndPaidByTheSizeOfItsPrice) {
    struct Case {
        const char* name;
        float money;
        bool accepted;
        float moneyAfter;
        MoodState mood;
        size_t alerts;
    };
    // The price is stored as -300 and its size, 300, decides. With 200 the member cannot be paid:
    // the money stays, he turns Angry and an alert is shown, even though the gift was accepted.
    // With 500 an accepted gift leaves 200, where subtracting the signed price would have given
    // 800. A refusal also angers him, but costs nothing and shows no alert.
    const Case cases[] = {
        {"unaffordable by its size", 200, true, 200, MoodState::Angry, 1},
        {"accepted: paid, never credited", 500, true, 200, MoodState::Normal, 0},
        {"refused", 500, false, 500, MoodState::Angry, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshCase();
        startMembers({{kGamer, kClub, 1}});
        club::GameMode_CEOHistory::unlockHistoryBlock(DB::CEOHistoryBlock::SALARIES);
        sheet(DB::SheetKey::money)->Value = c.money;
        auto state = memberOf(kGamer)->MyState();
        state->waiting_for_gift = true;
        state->ask_gift_date = 4;
        auto gift = std::make_shared<DB::CTemplate_KYN_Mails_Special_Gifs>();
        gift->base_cost = -300;

        memberOf(kGamer)->ResolveGiftAsk(gift, c.accepted);

        EXPECT_EQ(data->GetMoney(), c.moneyAfter);
        EXPECT_EQ(memberOf(kGamer)->Mood_State(), c.mood);
        ASSERT_EQ(alerts->alerts.size(), c.alerts);
        // The text is read only in rows that expect an alert, as the list has no first element
        // otherwise.
        if (c.alerts) {
            EXPECT_EQ(alerts->alerts[0], "|_ui_common_enough_money|ok");
        }
        // The request is closed whatever the answer was, including the one that could not be paid:
        // the flag drops and the date goes from 4 back to -1.
        EXPECT_FALSE(state->waiting_for_gift);
        EXPECT_EQ(state->ask_gift_date, -1);
    }
}

TEST_F(MemberTest, AnIndividualTaskStartsOnlyFromTheDisobeyingOrOfficeStates) {
    struct Case {
        const char* from;
        const char* expected;
    };
    for (const Case& c : {Case{"TeamTask", "TeamTask"}, Case{"SpecialMoodDisobeing", "Relax"},
                          Case{"OfficeMeeting", "Relax"}}) {
        SCOPED_TRACE(c.from);
        freshCase();
        startMembers({{kGamer, kClub, 1}});
        putIn(kGamer, c.from);

        memberOf(kGamer)->ChangeIndividualTask(CEOTimerTask::INDIVIDUAL_Relax, 120, 30, "Music");

        EXPECT_EQ(stateOf(kGamer), c.expected);
        // These hold for the TeamTask row too: the member stays in his state, but the task, its
        // 120 units of time and its heal value of 30 are recorded all the same.
        EXPECT_EQ(memberOf(kGamer)->storedNextIndividualTask, CEOTimerTask::INDIVIDUAL_Relax);
        auto state = memberOf(kGamer)->MyState();
        EXPECT_EQ(state->individual_task.str(), "INDIVIDUAL_Relax");
        EXPECT_EQ(state->individual_remaining_time, 120);
        EXPECT_EQ(state->individual_task_heal_value, 30);
    }
    // freshCase() runs at the start of a row, so the member of the last row, the one called out of
    // the office, is still there. The "Music" argument has become the substate of Relax, and the
    // saved placement carries speech type 3 with it.
    auto* relax = dynamic_cast<house::TMState_Relax*>(memberOf(kGamer)->GetState("Relax"));
    ASSERT_TRUE(relax);
    EXPECT_EQ(relax->Substate, house::CEOMemberRelaxType::Music);
    EXPECT_EQ(memberOf(kGamer)->transformSaveState->StaffSpeechType, 3);
}

TEST_F(MemberTest, ThePhysiotherapyTaskOpensItsScreenAndOnlyStopsTheMember) {
    startMembers({{kGamer, kClub, 1}});
    auto* controller = engine::GameObject::create("Manager")->addComponent<RecordingController>();
    controller->InitPlayer(1);
    putIn(kGamer, "OfficeMeeting");
    // Created after the member was put into the meeting, so that entry is not recorded and the one
    // expected change is the way out of OfficeMeeting.
    EventRecorder<core::TMChangeStateEvent> changes;

    memberOf(kGamer)->ChangeIndividualTask(CEOTimerTask::INDIVIDUAL_GoToFisio, 60, 10, "");

    ASSERT_EQ(controller->events.size(), 1u);
    // The cast gives null for another kind of event, and the assertion then ends the test before
    // the fields are read.
    auto screen = std::dynamic_pointer_cast<club::CEOShowTMGUIEvent>(controller->events[0]);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->guiType, ui::GUIType::CEO_FISIO);
    EXPECT_EQ(screen->gamerId, kGamer);
    EXPECT_EQ(screen->returnGuiType, ui::GUIType::NONE);
    EXPECT_TRUE(screen->hasHud);
    // The stop ends the meeting: no order of its own, the member goes back to the idle area.
    EXPECT_EQ(stateOf(kGamer), "Idle");
    ASSERT_EQ(changes.events.size(), 1u);
    EXPECT_EQ(changes.events[0].oldState, "OfficeMeeting");
}
