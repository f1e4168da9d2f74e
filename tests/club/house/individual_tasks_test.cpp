/*
 * Drives a club member through his individual tasks and checks what his states do to the animator,
 * sound, status, phone, injury and money. Control takes the same path in these tests: startHouse
 * builds the house and dresses the members, an event makes the member's state machine enter a
 * state, and a played animator event stands for his reaching idle or finishing a walk. tick() then
 * lets the stored task count down or a return time be noticed. giveTask only stores the minutes to
 * count, so the event is still needed to enter the state. Tests with a table call freshCase before
 * each row, because each row builds its own house.
 */
#include <memory>
#include <string>
#include <vector>

#include "base/club/ceo_cookie_events.h"
#include "club/house/individual_task_fixture.h"
#include "club/house/staff_speech_event.h"
#include "club/house/tm_state_free_day.h"
#include "club/house/tm_state_out_from_home.h"
#include "club/house/tm_state_relax.h"
#include "club/house/tm_state_staff_speech.h"
#include "core/sound/sound_manager.h"
#include "data/characters/character_bio.h"
#include "data/club/balance.h"
#include "data/club/member_state.h"
#include "data/club/member_transform.h"
#include "engine/core/log.h"
#include "engine/world/animator.h"

namespace {

using club::CEOTimerTask;
using house::AnimationListenerType;
using Moment = house::AnimatorEvent::AnimatorEventType;

// Times here are fractions of a day. 1e-4 of a day is about 0.14 minutes, far less than a tick of
// 5 minutes (about 0.0035), so a time that is one tick off still fails.
constexpr float kDayTolerance = 1e-4f;

}  // namespace

// The countdown takes one tick of the clock's minutes off the task; the 24th tick of 5 minutes
// or the 12th of 10 ends a task of 120 minutes, and a value at 0 never ends it.
TEST_F(IndividualTaskTest, ARelaxEndsWhenItsMinutesHaveBeenCounted) {
    struct Case {
        const char* name;
        float tickMinutes;
        float moodValue;
        int endingTick;  // 0: never
    };
    const Case cases[] = {
        {"5-minute ticks", 5, 100, 24},
        {"10-minute ticks", 10, 100, 12},
        {"no mood value left", 5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshCase();
        // Set after freshCase and before startHouse starts the clock, so that the whole case runs
        // with one tick length.
        core::ScheduleManager::TickTimeInMinutesBase = c.tickMinutes;
        startHouse(1);
        giveTask(11, CEOTimerTask::INDIVIDUAL_Relax, 120, 30, "Yoga");
        memberOf(11)->MyState()->special_mood_value = c.moodValue;
        order(11, relax("Yoga"));
        ASSERT_EQ(stateOf(11), "Relax");
        idleStarts(11);

        // 0 doubles as "has not ended", which matches endingTick 0 in the table. The loop goes to
        // 30, past the latest expected end at 24, so a task that ends a few ticks late shows its
        // real tick in the failure.
        int endedAt = 0;
        for (int n = 1; n <= 30 && !endedAt; ++n) {
            tick();
            if (memberOf(11)->MyState()->individual_task.str() == "None") endedAt = n;
        }
        EXPECT_EQ(endedAt, c.endingTick);
    }
}

TEST_F(IndividualTaskTest, AHealOfAHundredEndsAStressedMembersMoodAndGivesTheClubsTaskBack) {
    startHouse(1);
    // The club's task has to be running before the relax, or there would be nothing to give back
    // at its end.
    timer->ChangeCurrentTask(CEOTimerTask::TeamIniciative);
    memberOf(11)->ForceChangeMoodState(DB::ClubMember::MoodState::Stressed);
    memberOf(11)->MyState()->special_mood_value = 100;
    giveTask(11, CEOTimerTask::INDIVIDUAL_Relax, 10, 100, "Music");
    order(11, relax("Music"));
    idleStarts(11);
    // Created after the orders, so it hears only what the two ticks below raise: 2 x 5 minutes use
    // up the task's 10.
    EventRecorder<club::CEOQueueCookieEvent> cookies;

    tick();
    tick();

    EXPECT_EQ(memberOf(11)->Mood_State(), DB::ClubMember::MoodState::Normal);
    EXPECT_EQ(memberOf(11)->storedNextIndividualTask, CEOTimerTask::None);
    ASSERT_EQ(cookies.events.size(), 1u);
    EXPECT_EQ(cookies.events[0].type, club::CEOCookieType::IndividualTaskEnd);
    EXPECT_EQ(cookies.events[0].extraId, 11);
    tick();  // the idle order of the end is handed on
    EXPECT_EQ(stateOf(11), "TeamTask");
    EXPECT_FALSE(
        core::SoundManager::Instance()->isLooping("Players/marvek_audio_fx_mood_listen_music"));
}

// The first idle start seats the member at his seat of the activity's area and starts its
// sound; every idle start plays the activity again.
TEST_F(IndividualTaskTest, TheFirstIdleStartSeatsTheRelaxAndEveryOnePlaysIt) {
    // Two members, so that 12 stands at line-up index 2 and his seat is child 1. With one member
    // the seat would be child 0, which could not be told from a fixed first seat.
    startHouse(2);
    giveTask(12, CEOTimerTask::INDIVIDUAL_Relax, 60, 30, "Yoga");
    order(12, relax("Yoga"));
    auto* state = stateAs<house::TMState_Relax>(12, "Relax");
    EXPECT_FALSE(state->Locked());
    // The clock starts at 0, so 720 minutes make it 0.5 of a day. The panel must then show 0.5 to
    // 0.5 + 60 / 1440, about 0.5417: the task's length counted from the idle start.
    clock->setCurrentDate(clock->CurrentDate().addMinutes(720));
    engine::Animator* animator = memberOf(12)->Animator();

    idleStarts(12);

    engine::GameObject* seat = engine::GameObject::find("Area_Relax_Yoga");
    ASSERT_TRUE(seat);
    EXPECT_EQ(memberOf(12)->transform().position(),
              seat->transform().child(1)->position());  // seat 2 for line-up index 2
    EXPECT_EQ(animator->getInteger("individual_task_state_is"), 4);
    EXPECT_EQ(animator->currentState(), "individual_task");
    ASSERT_EQ(panel->shown.size(), 1u);
    EXPECT_NEAR(panel->shown[0].first, 0.5f, kDayTolerance);
    EXPECT_NEAR(panel->shown[0].second, 0.5f + 60.f / 1440, kDayTolerance);
    EXPECT_TRUE(core::SoundManager::Instance()->isLooping("Players/marvek_audio_fx_mood_yoga"));

    // Placed once; the activity again at the next idle start, wherever the member stands.
    memberOf(12)->transform().setPosition({9, 0, 9});
    // Takes the animator out of the activity, so that finding individual_task again proves a
    // second play and not a leftover of the first.
    animator->play("idle");
    idleStarts(12);
    EXPECT_EQ(memberOf(12)->transform().position(), engine::Vec3(9, 0, 9));
    EXPECT_EQ(animator->currentState(), "individual_task");
    EXPECT_EQ(panel->shown.size(), 1u);

    // Locked from an arrival until the activity's first end.
    memberOf(12)->ManageEvent(std::make_shared<house::ReachedDestinationEvent>());
    // The comparison of the whole call list also shows that the two idle starts asked nothing of
    // the port: the phone comes with the arrival.
    EXPECT_TRUE(state->Locked());
    EXPECT_EQ(tasks->calls, std::vector<std::string>{"mobile"});
    animatorSays(12, Moment::EXIT, AnimationListenerType::AnimationListenerStateIn);
    EXPECT_FALSE(state->Locked());

    // Leaving the state has to undo what the first idle start set up, both the looping sound and
    // the task panel. Otherwise they would outlast the activity.
    order(12, std::make_shared<house::TMIdleEvent>());
    EXPECT_EQ(stateOf(12), "Idle");
    EXPECT_FALSE(core::SoundManager::Instance()->isLooping("Players/marvek_audio_fx_mood_yoga"));
    EXPECT_EQ(panel->hidden, 1);
}

TEST_F(IndividualTaskTest, TheRelaxSoundFollowsTheActivityAndTheBio) {
    struct Case {
        const char* activity;
        int sex;  // 0: no bio
        const char* looping;
        const char* punchBag;
    };
    // Sex 2 selects the woman's clip, and a member without a bio gets the man's. The punch bag's
    // sound goes through the port instead of the sound manager's loops, and IceCream has no sound
    // at all.
    const Case cases[] = {
        {"Cry", 1, "Players/marvek_audio_fx_mood_cry", nullptr},
        {"Cry", 2, "Players/marvek_audio_fx_mood_cry_f", nullptr},
        {"Loud", 0, "Players/marvek_audio_fx_mood_scream_Man", nullptr},
        {"Loud", 2, "Players/marvek_audio_fx_mood_scream_woman", nullptr},
        {"PuchSack", 1, nullptr, "Players/marvek_audio_fx_mood_punching_bag_1"},
        {"IceCream", 1, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.activity) + " " + std::to_string(c.sex));
        freshCase();
        startHouse(1);
        if (c.sex)
            memberOf(11)->npcBio->sex = c.sex;
        else
            memberOf(11)->npcBio = nullptr;
        order(11, relax(c.activity));
        idleStarts(11);
        auto* state = stateAs<house::TMState_Relax>(11, "Relax");
        if (c.looping) {
            EXPECT_EQ(state->clip, c.looping);
            EXPECT_TRUE(core::SoundManager::Instance()->isLooping(c.looping));
        }
        // Compared after the forced stop, so the punch bag row holds both its start and its stop.
        // For the other rows the list must stay empty: a bag that was never started is not stopped
        // either.
        std::vector<std::string> expected;
        if (c.punchBag) expected = {std::string("punch bag ") + c.punchBag, "punch bag stops"};
        order(11, std::make_shared<house::TMForceStopeEvent>());
        EXPECT_EQ(tasks->calls, expected);
        if (c.looping) {
            EXPECT_FALSE(core::SoundManager::Instance()->isLooping(c.looping));
        }
    }
}

// The physiotherapist: away for gb_doctor_lessions_time hours; an injured member comes back with
// his injury shortened by gb_doctor_lessions_improve % and the doctor paid once.
TEST_F(IndividualTaskTest, ATreatmentKeepsTheMemberAwayAndShortensHisInjuryAtTheReturn) {
    struct Case {
        const char* name;
        bool calledBack;
        const char* stateAfter;
    };
    // At the return time the member rejoins the club's running task, while a forced stop leaves
    // him idle. The injury and the payment come out the same both ways.
    const Case cases[] = {{"back at the return time", false, "TeamTask"},
                          {"called back early", true, "Idle"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshCase();
        startHouse(1, tableSection("Ceo_HistoryBlocks", {"id", "id_block"}, {{"1", "SALARIES"}}));
        timer->ChangeCurrentTask(CEOTimerTask::TeamIniciative);
        auto state = memberOf(11)->MyState();
        state->injury_id = "knee";
        const float money = data->GetMoney();
        order(11, std::make_shared<house::TMStopTeamTaskEvent>());
        // The event takes its duration in days: 3 hours / 24 = 0.125, the distance to the return
        // time checked after the idle start.
        order(11, std::make_shared<house::TMLeaveHomeEvent>(
                      DB::DAO::Ceo_GameBalance->gb_doctor_lessions_time.value() / 24));
        ASSERT_EQ(stateOf(11), "OutFromHome");

        idleStarts(11);
        EXPECT_NEAR(memberOf(11)->ReturnTime() - clock->GetTime(), 0.125f, kDayTolerance);
        EXPECT_FALSE(memberOf(11)->Animator()->getBool("Entry"));
        animatorSays(11, Moment::EXIT, AnimationListenerType::AnimationListenerFinishExit);
        EXPECT_FALSE(memberOf(11)->gameObject().activeSelf());
        // The member's object is inactive by now, yet his state must go on being ticked, or he
        // would never come back. Nothing is paid while he is away.
        tick();
        EXPECT_EQ(stateOf(11), "OutFromHome");
        EXPECT_FLOAT_EQ(data->GetMoney(), money);

        if (c.calledBack) {
            // Set directly before the return, and in the other branch only after the clock has
            // moved, so that exactly 10 days remain when the 40 % comes off: 10 x 0.6 = 6.
            state->injury_end_date = clock->GetTime() + 10;
            order(11, std::make_shared<house::TMForceStopeEvent>());
        } else {
            clock->setCurrentDate(clock->CurrentDate().addMinutes(180));
            state->injury_end_date = clock->GetTime() + 10;
            tick();
        }
        EXPECT_EQ(stateOf(11), c.stateAfter);
        EXPECT_TRUE(memberOf(11)->gameObject().activeSelf());
        EXPECT_TRUE(memberOf(11)->Animator()->getBool("Entry"));
        EXPECT_FLOAT_EQ(data->GetMoney(), money - 500);
        EXPECT_NEAR(state->injury_end_date - clock->GetTime(), 6, kDayTolerance);
        // Further ticks after the return must not charge the 500 again.
        tick();
        tick();
        EXPECT_FLOAT_EQ(data->GetMoney(), money - 500);
    }
}

TEST_F(IndividualTaskTest, AFreeDayWalksOutHidesTheStatusAndWalksBackIn) {
    startHouse(1);
    timer->ChangeCurrentTask(CEOTimerTask::TeamIniciative);
    // The countdown does not end a task whose mood value is 0, so without this the free day would
    // never finish.
    memberOf(11)->MyState()->special_mood_value = 100;
    auto freeDay = std::make_shared<house::TMFreeDayEvent>();
    freeDay->substate = "Gym";
    giveTask(11, CEOTimerTask::INDIVIDUAL_OutHouse, 60, 30, "Gym");
    order(11, freeDay);
    ASSERT_EQ(stateOf(11), "FreeDay");
    auto* state = stateAs<house::TMState_FreeDay>(11, "FreeDay");
    EXPECT_EQ(state->Substate, house::CEOMemberOutHouseType::Gym);
    EXPECT_TRUE(state->Locked());

    idleStarts(11);
    EXPECT_EQ(tasks->calls, std::vector<std::string>{"status hidden"});
    // The return time is written and saved, though the free day ends by its countdown.
    EXPECT_NEAR(memberOf(11)->transformSaveState->ReturnTime, 480.f / 1440, kDayTolerance);
    EXPECT_EQ(memberOf(11)->transform().position(),
              engine::GameObject::findWithTag("Scene_Exit_Pos")->transform().position());
    animatorSays(11, Moment::EXIT, AnimationListenerType::AnimationListenerFinishExit);
    EXPECT_FALSE(memberOf(11)->gameObject().activeSelf());

    // 600 minutes lie past the return time of 480, yet he stays out. This tick is the first of the
    // 12 that a task of 60 minutes needs at 5 a tick; the loop below supplies the other 11.
    clock->setCurrentDate(clock->CurrentDate().addMinutes(600));
    tick();
    EXPECT_EQ(stateOf(11), "FreeDay");
    // Locked to the end: the club's task given back by the countdown's end takes him home.
    for (int i = 0; i < 11; ++i)
        tick();
    EXPECT_EQ(stateOf(11), "TeamTask");
    EXPECT_TRUE(memberOf(11)->gameObject().activeSelf());
    EXPECT_TRUE(memberOf(11)->Animator()->getBool("Entry"));
    EXPECT_EQ(tasks->calls, (std::vector<std::string>{"status hidden", "status shown"}));
}

// The talk animation starts 0.3 s after the second side arrives, whichever it is.
TEST_F(IndividualTaskTest, AStaffTalkStartsWhenTheSecondSideArrives) {
    struct Case {
        const char* name;
        const char* staffType;
        bool staffFirst;
        const char* animation;
    };
    const Case cases[] = {
        {"the psychologist waits for the member", "Shrink", true, "ceo_psico_patient_r_in"},
        {"the member waits for the coach", "Coach", false, "Chat_CEO"},
        {"the manager talks a gamer round", "CEO", true, "Chat_CEO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshCase();
        startHouse(1);
        ListeningStaff* staff = hire(c.staffType);
        // With this set, the staff member answers the speech event from inside order(), so his
        // side has arrived before the first frame runs.
        staff->arrivesAtOnce = c.staffFirst;
        engine::LogCapture log;
        // At 0.05 s a frame the 0.3 s delay takes 6 frames. One frame must still show idle, and
        // the 10 after it bring the total to 0.55 s, well past the start.
        engine::Runtime::get().setFixedDelta(0.05f);
        auto type = *parseEnum<club::CEOStaffType>(c.staffType);
        giveTask(11, CEOTimerTask::INDIVIDUAL_SpeechPsycologist, 30, 10);
        order(11, std::make_shared<house::TMStaffSpeechEvent>(type));
        ASSERT_EQ(stateOf(11), "StaffSpeech");
        auto* state = stateAs<house::TMState_StaffSpeech>(11, "StaffSpeech");
        EXPECT_FALSE(state->Locked());
        EXPECT_TRUE(staff->IsBusy());
        EXPECT_EQ(staff->count<house::SMSpeechEvent>(), 1);
        EXPECT_EQ(body->animations, std::vector<std::string>{"TMTask_IndividualSpeech 0"});
        // 30 frames are 1.5 s, five times the delay: waiting alone must not start the talk while
        // the staff side is still missing.
        if (!c.staffFirst) {
            for (int i = 0; i < 30; ++i)
                engine::Runtime::get().frame();
            EXPECT_EQ(memberOf(11)->Animator()->currentState(), "idle");
            order(11, std::make_shared<house::TMStaffSpeech_StaffArrivedEvent>());
        }
        engine::Runtime::get().frame();
        EXPECT_EQ(memberOf(11)->Animator()->currentState(), "idle");
        for (int i = 0; i < 10; ++i)
            engine::Runtime::get().frame();
        EXPECT_EQ(memberOf(11)->Animator()->currentState(), c.animation);
        // The comparison works both ways: the coach's talk logs this error and still plays
        // Chat_CEO, and the other types must not log it.
        EXPECT_EQ(log.contains(engine::LogLevel::Error, "Speech with staffType unknown --> Coach"),
                  type == club::CEOStaffType::Coach);

        // Counted just before the end, since the staff member may have been sent to work earlier.
        // The talk's end must add exactly one such event.
        const int backToWork = staff->count<house::TMStaffWorkingIdleEvent>();
        for (int i = 0; i < 6; ++i)
            tick();
        EXPECT_NE(stateOf(11), "StaffSpeech");
        EXPECT_FALSE(staff->IsBusy());
        EXPECT_EQ(staff->count<house::TMStaffWorkingIdleEvent>(), backToWork + 1);
    }
}

TEST_F(IndividualTaskTest, ATalkWithoutItsStaffMemberOrPlaceSaysSoAndStillEnds) {
    startHouse(1);
    engine::LogCapture log;
    giveTask(11, CEOTimerTask::INDIVIDUAL_SpeechPsycologist, 10, 10);
    order(11, std::make_shared<house::TMStaffSpeechEvent>(club::CEOStaffType::Shrink));
    ASSERT_EQ(stateOf(11), "StaffSpeech");
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "staffMember on InjectValues TMState_StaffSpeech -> StopTaskEvent"));
    // An arrival reported without a staff member must not start the animation. The task's own
    // countdown still ends the state after 2 ticks of 5 minutes, so the member is not stuck.
    order(11, std::make_shared<house::TMStaffSpeech_StaffArrivedEvent>());
    for (int i = 0; i < 30; ++i)
        engine::Runtime::get().frame();
    EXPECT_EQ(memberOf(11)->Animator()->currentState(), "idle");
    tick();
    tick();
    EXPECT_NE(stateOf(11), "StaffSpeech");

    // Without the manager's talk place: not marked busy, and the talk still starts.
    engine::destroyImmediate(&mode->GetIndividualSpeechArea(club::CEOStaffType::CEO)->gameObject());
    ListeningStaff* ceo = hire("CEO");
    // Drops what the first talk recorded, so that the empty list below speaks for the manager's
    // talk alone.
    body->animations.clear();
    order(11, std::make_shared<house::TMStaffSpeechEvent>(club::CEOStaffType::CEO));
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Error, "propIndividualSpeech NULL. Unknown StaffType CEO"));
    EXPECT_FALSE(ceo->IsBusy());
    EXPECT_EQ(ceo->count<house::SMSpeechEvent>(), 1);
    EXPECT_TRUE(body->animations.empty());
}

// A game saved while the member was away puts him back at the exit point, and his walks out
// (the first when his animator starts) keep the return time he was saved with.
TEST_F(IndividualTaskTest, ARestoredTimeAwayKeepsItsReturnTime) {
    // The saved row is part of the content the club loads, so the member is already away after
    // startHouse without an order.
    startHouse(1, tableSection("Ceo_My_TeamMember_Transform", {"id", "StateMachine", "ReturnTime"},
                               {{"11", "OutFromHome", "0.25"}}));
    ASSERT_EQ(stateOf(11), "OutFromHome");
    EXPECT_TRUE(stateAs<house::TMState_OutFromHome>(11, "OutFromHome")->HasToHide);
    EXPECT_FLOAT_EQ(memberOf(11)->ReturnTime(), 0.25f);

    // It is now 1:00. A walk out that worked out its return time afresh would count from here and
    // lose the saved 0.25, which is 6:00.
    clock->setCurrentDate(clock->CurrentDate().addMinutes(60));
    idleStarts(11);
    EXPECT_FLOAT_EQ(memberOf(11)->ReturnTime(), 0.25f);
    tick();
    EXPECT_EQ(stateOf(11), "OutFromHome");
    // 60 + 300 = 360 minutes is 0.25 of a day, so the saved return time is reached and the next
    // tick brings him back.
    clock->setCurrentDate(clock->CurrentDate().addMinutes(300));
    tick();
    EXPECT_NE(stateOf(11), "OutFromHome");
}
