#pragma once

// Club members in a built house for their individual tasks, moods and meetings: the house's
// areas, the balance of the treatment and the free day, stand-ins for the member's status,
// punch bag and phone and for the staff side of a talk, and helpers that play the member's own
// animator events.

#include <memory>
#include <string>
#include <vector>

#include "characters/animation/animation_events.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_staff_member.h"
#include "club/house/house_scenes.h"
#include "club/house/member_animator_controllers.h"
#include "club/house/member_events.h"
#include "club/house/member_individual_ports.h"
#include "club/house/service_areas.h"
#include "club/house/staff_animator_controllers.h"
#include "club/house/staff_speech_event.h"
#include "club/house/team_task_state_fixture.h"
#include "data/club/staff_state.h"
#include "support/stand_in.h"

// Records what the states ask of the member's presence and phone.
class RecordingIndividualTasks : public house::MemberIndividualTaskPort {
  public:
    void setParentStatusInfoVisibility(house::CEOTeamMember&, bool visible) override {
        calls.push_back(visible ? "status shown" : "status hidden");
    }
    void PlayPuchSack(house::CEOTeamMember&, const std::string& clip) override {
        calls.push_back("punch bag " + clip);
    }
    void StopPuchSack(house::CEOTeamMember&) override { calls.push_back("punch bag stops"); }
    void AttachMobile(house::CEOTeamMember&) override { calls.push_back("mobile"); }

    std::vector<std::string> calls;
};

class RecordingTaskPanel : public house::MemberTaskPanelPort {
  public:
    void ShowWorldTaskInfo(engine::Component&, float startTime, float endTime) override {
        shown.push_back({startTime, endTime});
    }
    void HideWorldTaskInfo(engine::Component&) override { ++hidden; }
    void refreshTeamMemberBanInjuryState(engine::Component&) override {}
    std::vector<std::pair<float, float>> shown;
    int hidden = 0;
};

// A hired staff member that keeps the events it is given; told to talk with a member, it is at
// its place at once when `arrivesAtOnce` is set.
class ListeningStaff : public house::CEOStaffMember {
  public:
    void ManageEvent(const core::BaseEventPtr& e) override {
        events.push_back(e);
        auto* talk = dynamic_cast<const house::SMSpeechEvent*>(e.get());
        if (talk && arrivesAtOnce && talk->teamMember)
            talk->teamMember->ManageEvent(
                std::make_shared<house::TMStaffSpeech_StaffArrivedEvent>());
    }
    template <class E>
    int count() const {
        int n = 0;
        for (const auto& e : events)
            n += dynamic_cast<const E*>(e.get()) != nullptr;
        return n;
    }
    std::vector<core::BaseEventPtr> events;
    bool arrivesAtOnce = false;
};

class IndividualTaskTest : public TeamTaskTest {
  protected:
    void SetUp() override {
        TeamTaskTest::SetUp();
        tasks = std::make_shared<RecordingIndividualTasks>();
        standIn<house::MemberIndividualTaskPort>(tasks);
        panel = std::make_shared<RecordingTaskPanel>();
        standIn<house::MemberTaskPanelPort>(panel);
        engine::Runtime::get().registerPrefab(
            "NPC_CEO_StaffMember", [](engine::GameObject& o) { o.addComponent<ListeningStaff>(); });
    }
    void TearDown() override { TeamTaskTest::TearDown(); }

    // The gamers 11.. at positions 1.., the shipped treatment (3 hours, 500, 40 %) and free day
    // (480 minutes), and the first house with its areas.
    void startHouse(int members, const std::string& extra = {}) {
        clock = startClockAt(0);
        std::vector<Gamer> gamers;
        for (int i = 0; i < members; ++i)
            gamers.push_back({11 + i, kClub, 1 + i});
        std::string content = memberContent(gamers);
        const std::string last = "gb_Gamer_Task_Sleep_Time\t480\t\n";
        content.replace(
            content.find(last), last.size(),
            last + "gb_doctor_lessions_price\t500\t\n" + "gb_doctor_lessions_time\t3\t\n" +
                "gb_doctor_lessions_improve\t40\t\n" + "gb_Gamer_Task_Freeday_time_out\t480\t\n");
        loadClub(gamers, content + extra);
        startClub();
        house::registerMemberAnimatorControllers();
        house::registerStaffAnimatorStates();
        for (int i = 0; i < members; ++i)
            memberOf(11 + i)->Customize();
        house::buildHouseContent("House_Team_Garage");
        engine::Runtime::get().frame();
        // The club mode here skips the scene's set-up pass: the areas that hand out places.
        mode->GetDisobeingArea()->Init();
        mode->GetDiscussionArea()->Init();
        mode->GetMettingOfficeArea()->Init();
    }

    // A hired staff member of that type: a listening one, or the real one once
    // `useRealStaff` has been called.
    house::CEOStaffMember* hireStaff(const char* type, int idStaff = 90) {
        auto row = std::make_shared<DB::CCeo_Staff_State>();
        row->id_staff = idStaff;
        row->type = type;
        DB::DAO::Ceo_Staff_State->save(row, true);
        return team->HireStaff(row, true);
    }
    ListeningStaff* hire(const char* type, int idStaff = 90) {
        return dynamic_cast<ListeningStaff*>(hireStaff(type, idStaff));
    }
    static void useRealStaff() {
        engine::Runtime::get().registerPrefab("NPC_CEO_StaffMember", [](engine::GameObject& o) {
            o.addComponent<engine::Animator>();
            o.addComponent<house::CEOStaffMember>();
        });
    }

    // The member's own animator tells of a state entered or left.
    void animatorSays(int gamerId, house::AnimatorEvent::AnimatorEventType type,
                      house::AnimationListenerType listener) {
        house::AnimatorEvent e(type, memberOf(gamerId), listener);
        core::GameMode_EventManager::TriggerEvent(e);
    }
    void idleStarts(int gamerId) {
        animatorSays(gamerId, house::AnimatorEvent::AnimatorEventType::ENTER,
                     house::AnimationListenerType::AnimationListenerIdle);
    }
    void order(int gamerId, core::BaseEventPtr e) { memberOf(gamerId)->ManageEvent(std::move(e)); }
    static std::shared_ptr<house::TMRelaxEvent> relax(const char* kind) {
        auto e = std::make_shared<house::TMRelaxEvent>();
        e->substate = kind;
        return e;
    }
    // The member's individual task as the day timer stores it.
    void giveTask(int gamerId, club::CEOTimerTask task, float minutes, float heal,
                  const char* substate = "") {
        memberOf(gamerId)->ChangeIndividualTask(task, minutes, heal, substate);
    }
    template <class State>
    State* stateAs(int gamerId, const char* name) {
        return dynamic_cast<State*>(memberOf(gamerId)->GetState(name));
    }

    std::shared_ptr<RecordingIndividualTasks> tasks;
    std::shared_ptr<RecordingTaskPanel> panel;
};
