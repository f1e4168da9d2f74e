#pragma once

// A club in a house: the club game mode with its team, market, story state and day timer, the
// club row 7 and its league team, gamers with contracts, and house members that keep what is
// asked of them (the house simulation is not built yet).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_market.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_ceo_timer.h"
#include "club/game_mode_finances.h"
#include "club/house/ceo_staff_member.h"
#include "club/house/ceo_team_member.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/club/club_state_fixture.h"
#include "engine/core/resets.h"
#include "support/stand_in_club_house.h"

// A house member that keeps the events, moods and icons it is given.
class RecordingMember : public house::CEOTeamMember {
  public:
    struct Mood {
        MoodState state;
        float value;
        bool checkForPriority;
        std::string locale;
        bool pendingOffice;
        bool stopTask;
    };
    void ManageEvent(const core::BaseEventPtr& e) override { events.push_back(e); }
    void changeToSpecialMoodState(MoodState state, float value, bool checkForPriority,
                                  const std::string& locale, bool pendingOffice,
                                  bool stopTask) override {
        moods.push_back({state, value, checkForPriority, locale, pendingOffice, stopTask});
    }
    void ShowWorldStatusInfo(house::GamerStatusInfo info) override {
        icons.push_back("+" + enumName(info));
    }
    void RemoveStatusInfo(house::GamerStatusInfo info) override {
        icons.push_back("-" + enumName(info));
    }

    template <class E>
    int count() const {
        int n = 0;
        for (const auto& e : events)
            n += dynamic_cast<const E*>(e.get()) != nullptr;
        return n;
    }

    std::vector<core::BaseEventPtr> events;
    std::vector<Mood> moods;
    std::vector<std::string> icons;
};

// A staff member that keeps the events it is given.
class RecordingStaff : public house::CEOStaffMember {
  public:
    void ManageEvent(const core::BaseEventPtr& e) override { events.push_back(e); }
    std::vector<core::BaseEventPtr> events;
};

// A club mode whose start-up only finds its managers.
class HouseClubMode : public club::GameMode_CEO {
  public:
    engine::Routine InitializeAll() override {
        findManagers();
        co_return;
    }
    void setPlayer(core::PlayerControllerBase* player) { m_player = player; }
};

// A club mode whose start-up finds its managers and the club's own, and nothing else.
class ClubManagersMode : public club::GameMode_CEO {
  public:
    engine::Routine InitializeAll() override {
        findManagers();
        findClubManagers();
        co_return;
    }
    void setPlayer(core::PlayerControllerBase* player) { m_player = player; }
};

class ClubTeamTest : public ClubStateTest {
  protected:
    static constexpr int kClub = 7;

    // One gamer of the world: his team (0 for a free agent) and line-up position.
    struct Gamer {
        int id;
        int team;
        int position;
        int years = 2;
        bool retiring = false;
        std::string role = "STARTER";
        std::string contractRole = "STARTER";
        float ambition = 0;
    };

    void SetUp() override {
        ClubStateTest::SetUp();
        house = StandInClubHouse::install();
        engine::Runtime::get().registerPrefab(
            "NPC_CEO_TeamMember", [](engine::GameObject& o) { o.addComponent<RecordingMember>(); });
    }

    // Every case of a table starts from a fresh game.
    void freshCase() {
        engine::resetAll();
        SetUp();
    }

    // The club, its rival team 8 and the gamers, with `extra` sections appended.
    void loadClub(const std::vector<Gamer>& gamers, const std::string& extra = {},
                  float teamEnergy = 50) {
        std::vector<std::vector<std::string>> records, contracts;
        int contractId = 1;
        for (const Gamer& g : gamers) {
            records.push_back({std::to_string(g.id), std::to_string(g.position), "3", "Normal",
                               g.retiring ? "True" : "False", std::to_string(g.ambition)});
            contracts.push_back({std::to_string(contractId++), std::to_string(g.id),
                                 std::to_string(g.team), g.role, g.contractRole,
                                 std::to_string(g.years), "1000", "5000"});
        }
        std::vector<std::vector<std::string>> tasks;
        for (const char* id : {"team_sleep", "team_eat", "team_analisys", "team_rest",
                               "team_marketing", "team_communication", "team_scouting"})
            tasks.push_back({id, "0", "0"});
        load(tableSection("Ceo_Team_Data", {"id", "name", "TeamEnergy"},
                          {{std::to_string(kClub), "Club", std::to_string(teamEnergy)}}) +
             tableSection("kyn_team_data", {"id", "name"},
                          {{std::to_string(kClub), "Club"}, {"8", "Rivals"}}) +
             tableSection("Gamer_Data_Ceo",
                          {"id", "current_position", "natural_position", "Mood_State",
                           "is_retiring", "Ambition"},
                          records) +
             tableSection("kyn_team_member",
                          {"id", "id_gamer", "id_team", "role", "contract_role", "years", "salary",
                           "clausule"},
                          contracts) +
             tableSection("Ceo_List_Team_Tasks", {"id", "bonus_points", "energy"}, tasks) + extra);
        sheet("mode_CEO_team_id")->Value = kClub;
    }

    // The club game mode with its managers; the line-up's members spawned at their positions.
    void startClub() {
        auto* object = engine::GameObject::create("GameMode");
        data = object->addComponent<core::GameMode_DataManager>();
        team = object->addComponent<club::GameMode_CEOTeam>();
        object->addComponent<club::GameMode_CEOHistory>();
        object->addComponent<club::GameMode_Finances>();
        object->addComponent<club::GameMode_CEOMarket>();
        timer = object->addComponent<club::GameMode_CEOTimer>();
        mode = object->addComponent<HouseClubMode>();
        mode->startRoutine(mode->Init(nullptr));
        data->LoadDBReferences();
        for (const auto& gamer : team->getTitularGamersDataCeo())
            team->GenerateTeamMember(gamer->current_position, gamer->id.get(), true);
    }

    RecordingMember* member(int gamerId) {
        return dynamic_cast<RecordingMember*>(team->GetTeamMemberById(gamerId));
    }
    static DB::CGamer_Data_CeoPtr gamer(int id) { return DB::DAO::Gamer_Data_Ceo->getByid(id); }

    StandInClubHouse* house = nullptr;
    HouseClubMode* mode = nullptr;
    core::GameMode_DataManager* data = nullptr;
    club::GameMode_CEOTeam* team = nullptr;
    club::GameMode_CEOTimer* timer = nullptr;
};
