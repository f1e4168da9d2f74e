#pragma once

// Club members in a house: the club fixture's team with real members, their mood rows with the
// shipped check orders, a spawner that hands out one spawn point, and a flow port that keeps the
// alerts it is asked to show.

#include <memory>
#include <string>
#include <vector>

#include "base/events/event_manager.h"
#include "club/club_team_fixture.h"
#include "club/flow/flow_ports.h"
#include "club/flow/screens_under_test.h"
#include "club/house/ceo_team_member.h"
#include "club/house/member_body_ports.h"
#include "club/house/member_club_house_port.h"
#include "club/house/member_states.h"
#include "club/house/team_task_events.h"
#include "data/club/team_tasks.h"
#include "data/ports/character_parts_port.h"
#include "data/ports/club_house_port.h"
#include "engine/world/animator.h"
#include "support/stand_in.h"

class StandInSpawner : public house::MemberSpawnerPort {
  public:
    engine::Transform* GetFreeNPCSpawnPoint(engine::Component&, bool getRandomElement) override {
        asked.push_back(getRandomElement);
        return point;
    }
    std::vector<bool> asked;
    engine::Transform* point = nullptr;
};

// Warps a character by placing it at once.
class PlacingParts : public house::CharacterPartsPort {
  public:
    void warpTo(house::NPCController& npc, engine::Vec3 position,
                const engine::Quat* rotation) override {
        npc.transform().setPosition(position);
        if (rotation) npc.transform().setRotation(*rotation);
    }
};

class AlertLog : public QuietFlowPort, public ScreensUnderTest {
  public:
    void showCEOAlert(const std::string& title, const std::string& desc, bool hasCancel,
                      std::function<void(bool ok)>) override {
        alerts.push_back(title + "|" + desc + "|" + (hasCancel ? "cancel" : "ok"));
    }
    std::vector<std::string> alerts;
};

class MemberTest : public ClubTeamTest {
  protected:
    void SetUp() override {
        ClubTeamTest::SetUp();
        standIn<club::ClubHousePort>(std::make_shared<house::MemberClubHousePort>());
        spawner = std::make_shared<StandInSpawner>();
        standIn<house::MemberSpawnerPort>(spawner);
        standIn<house::CharacterPartsPort>(std::make_shared<PlacingParts>());
        alerts = std::make_shared<AlertLog>();
        installScreens(alerts);
        engine::Runtime::get().registerPrefab("NPC_CEO_TeamMember", [](engine::GameObject& o) {
            o.addComponent<engine::Animator>();
            o.addComponent<house::CEOTeamMember>();
        });
    }

    // The mood rows with the shipped check orders, the balance the members read and a bio for
    // every gamer.
    static std::string memberContent(const std::vector<Gamer>& gamers) {
        std::vector<std::vector<std::string>> bios;
        for (const Gamer& g : gamers)
            bios.push_back({std::to_string(g.id), "Gamer" + std::to_string(g.id), "1"});
        return tableSection("Ceo_List_Gamer_States", {"id", "check_order"},
                            {{"None", "0"},
                             {"OnFire", "2"},
                             {"Normal", "1"},
                             {"Sad", "2"},
                             {"Depressed", "6"},
                             {"Stressed", "5"},
                             {"Nervous", "5"},
                             {"Angry", "5"},
                             {"Bored", "2"},
                             {"Tired", "3"},
                             {"Sick", "4"}}) +
               tableSection("Ceo_GameBalance", {"id", "value"},
                            {{"gb_avatar_speed", "1"},
                             {"gb_limit_energy_tired", "25"},
                             {"gb_Init_team_relation", "50"},
                             {"gb_structure_break_penalty", "25"},
                             {"gb_Gamer_Task_Sleep_Time", "480"}}) +
               tableSection("Character_Bio", {"id", "Name", "sex"}, bios);
    }

    // The gamers, each a starter of the club at his line-up position, with their members.
    void startMembers(const std::vector<Gamer>& gamers, const std::string& extra = {}) {
        loadClub(gamers, memberContent(gamers) + extra);
        startClub();
    }

    house::CEOTeamMember* memberOf(int gamerId) { return team->GetTeamMemberById(gamerId); }
    std::string stateOf(int gamerId) { return memberOf(gamerId)->GetCurrentStateName(); }
    // Puts the member into the state by force, with no order injected.
    void putIn(int gamerId, const std::string& state) {
        memberOf(gamerId)->StateMachine()->ChangeState(state, core::StateChangeReason::ACTION,
                                                       true);
    }
    house::TMState_Named* named(int gamerId, const std::string& state) {
        return dynamic_cast<house::TMState_Named*>(memberOf(gamerId)->GetState(state));
    }
    void setMood(int gamerId, const char* mood) { gamer(gamerId)->Mood_State = mood; }
    static std::shared_ptr<house::TMTeamTaskEvent> task(const char* id) {
        return std::make_shared<house::TMTeamTaskEvent>(DB::DAO::Ceo_List_Team_Tasks->getByid(id));
    }

    std::shared_ptr<StandInSpawner> spawner;
    std::shared_ptr<AlertLog> alerts;
};
