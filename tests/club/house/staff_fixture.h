#pragma once

// Staff members in a small house: the club fixture's team, a staff row and bio per character, the
// working places, beds, talk places and tables the staff use, registered with the club mode; the
// characters' shared animator controllers; a locomotion whose return to idle fires the idle
// trigger, and a spawner exit point.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "characters/action_anchors.h"
#include "club/club_team_fixture.h"
#include "club/house/ceo_staff_member.h"
#include "club/house/house_areas.h"
#include "club/house/member_animator_controllers.h"
#include "club/house/member_body_ports.h"
#include "club/house/member_club_house_port.h"
#include "club/house/member_fixture.h"
#include "club/house/member_task_ports.h"
#include "club/house/staff_animator_controllers.h"
#include "club/house/staff_ports.h"
#include "core/time/schedule_manager.h"
#include "engine/core/runtime.h"
#include "engine/world/animator.h"
#include "support/stand_in.h"

// The return to idle fires the idle trigger at the next animation step, as a locomotion does;
// the break timings are kept.
class IdleTriggerBody : public house::MemberTaskBodyPort {
  public:
    void ToIdle(engine::Component& character) override {
        if (auto* animator = character.gameObject().getComponent<engine::Animator>())
            returning.emplace_back(animator);
    }
    void SetCEOBreaks(engine::Component&, float seconds, float variation) override {
        breaks.emplace_back(seconds, variation);
    }
    void step() {
        auto now = std::move(returning);
        returning.clear();
        for (auto& animator : now)
            if (animator) animator->setTrigger("ANY_TO_IDLE");
    }
    std::vector<engine::Ref<engine::Animator>> returning;
    std::vector<std::pair<float, float>> breaks;
};

class QuietLocomotion : public house::MemberLocomotionPort {
  public:
    void DisableBreaks(engine::Component&) override {}
};

class StandInStaffBody : public house::StaffBodyPort {
  public:
    void ForceIdle(house::CEOStaffMember&) override {}
    engine::Transform* GetExitAnchor() override { return exit; }
    engine::Transform* exit = nullptr;
};

// Looks builders that give the character its name.
class DressingParts : public PlacingParts {
  public:
    bool hasLooksBuilder(house::NPCController&) override { return true; }
    DB::CCharacter_BioPtr dressCharacter(house::NPCController& npc, int) override {
        return npc.npcBio;
    }
};

class StaffTest : public MemberTest {
  protected:
    static constexpr int kCoach = 101;
    static constexpr int kCEO = 104;

    void SetUp() override {
        MemberTest::SetUp();
        standIn<house::CharacterPartsPort>(std::make_shared<DressingParts>());
        body = std::make_shared<IdleTriggerBody>();
        standIn<house::MemberTaskBodyPort>(body);
        standIn<house::MemberLocomotionPort>(std::make_shared<QuietLocomotion>());
        staffBody = std::make_shared<StandInStaffBody>();
        standIn<house::StaffBodyPort>(staffBody);
        engine::Runtime::get().registerPrefab("NPC_CEO_StaffMember", [](engine::GameObject& o) {
            o.addComponent<engine::Animator>();
            o.addComponent<house::CEOStaffMember>();
        });
        house::registerMemberAnimatorControllers();
        house::registerStaffAnimatorStates();
    }

    // The club's coach 101 and CEO 104 with their bios, the balance, and `extra` sections.
    void loadStaff(const std::string& extra = {}) {
        loadClub({},
                 tableSection("Ceo_Staff_State", {"id", "id_staff", "id_team", "type"},
                              {{"1", "101", "7", "Coach"}, {"4", "104", "7", "CEO"}}) +
                     tableSection("Character_Bio", {"id", "Name", "sex"},
                                  {{"101", " Carla ", "2"}, {"104", "Boss", "1"}}) +
                     tableSection("Ceo_GameBalance", {"id", "value"},
                                  {{"gb_avatar_speed", "1.5"},
                                   {"gb_meeting_relation_same_conference_duration", "12"},
                                   {"gb_meeting_relation_different_conference_duration", "12"}}) +
                     extra);
    }

    // The club mode at game time `days`, the house's staff places, the staff members created.
    void startStaff(double days = 100.25) {
        clock = startClockAt(days);
        startClub();
        buildStaffPlaces();
        for (int id : {kCoach, kCEO})
            if (auto* staff = team->GenerateStaffMember(id, true)) staff->Customize();
    }

    house::CEOStaffMember* staff(int id) {
        return team->GetStaffByType(
            id == kCEO ? club::CEOStaffType::CEO : club::CEOStaffType::Coach, false);
    }
    std::string stateOf(int id) { return staff(id)->GetCurrentStateName(); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            body->step();
            engine::Runtime::get().frame();
        }
    }
    // The staff member's idle animation begins again, now.
    void idleBegins(int id) { staff(id)->Animator()->setTrigger("ANY_TO_IDLE"); }
    // The staff member sent to its working place, seated once its idle animation has begun.
    void seat(int id) {
        staff(id)->ManageEvent(std::make_shared<house::TMStaffWorkingIdleEvent>());
        idleBegins(id);
    }
    engine::Vec3 positionOf(int id) { return staff(id)->transform().position(); }

    engine::GameObject* spot(const std::string& name, engine::Vec3 position) {
        auto* object = engine::GameObject::create(name);
        object->transform().setPosition(position);
        return object;
    }

    // The places the staff use, each at its own point.
    void buildStaffPlaces() {
        auto* office = spot("Office", {})->addComponent<house::GamePropMettingOffice_CEO>();
        office->anchorCEO =
            spot("Office_CEO", {1, 0, 1})->addComponent<house::MettingOfficeActionAnchor>();
        office->anchorCEO->actionTrigger = house::ActionTriggerStaff::CEOSTAFF_TABLE_IDLE;
        auto* living = spot("Staff", {})->addComponent<house::GamePropStaffLiveArea_CEO>();
        living->anchorCoach =
            spot("Staff_Coach", {2, 0, 2})->addComponent<house::MettingOfficeActionAnchor>();
        living->anchorCoach->actionTrigger = house::ActionTriggerStaff::COACHSTAFF_CHAT_IDLE;
        living->anchorCoach->timeBetweenBreaks = 7;
        living->anchorCoach->timeBetweenBreaks_Variation = 1;
        bedroom = spot("Bedroom", {})->addComponent<house::CEOTaskGroup_NightSleep>();
        bedroom->BeadCeo = spot("Bed_CEO", {3, 0, 3});
        bedroom->SeatCoach = spot("Bed_Coach", {4, 0, 4});
        auto* talk = spot("Talk", {})->addComponent<house::GamePropIndividualSpeech_CEO>();
        talk->staffType = club::CEOStaffType::Coach;
        talk->staffAnchor = spot("Talk_Staff", {5, 0, 5});
        auto* table = spot("Table_Coach", {})->addComponent<house::GamePropCoachTable_CEO>();
        table->StartAction = spot("StartAction", {6, 0, 6});
        exit = spot("Scene_Exit_Pos", {0, 0, -9});
        staffBody->exit = &exit->transform();
        for (house::GamePropBase* prop :
             std::vector<house::GamePropBase*>{office, living, bedroom, talk, table})
            mode->RegisterGameProp(prop);
    }

    std::shared_ptr<IdleTriggerBody> body;
    std::shared_ptr<StandInStaffBody> staffBody;
    core::ScheduleManager* clock = nullptr;
    house::CEOTaskGroup_NightSleep* bedroom = nullptr;
    engine::GameObject* exit = nullptr;
};
