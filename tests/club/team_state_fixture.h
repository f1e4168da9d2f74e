#pragma once

// A club game mode for club 1 with its team component, character templates for house members
// and staff, and a story stand-in whose missions in progress a test chooses.

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_staff_member.h"
#include "club/house/ceo_team_member.h"
#include "data/club/club_state_fixture.h"
#include "data/club/staff_state.h"
#include "data/club/team_data.h"
#include "data/league/contracts.h"
#include "data/ports/club_story_port.h"
#include "support/stand_in.h"

// The story missions as a test sets them: the missions in progress, and the notices received.
class StandInStory : public club::ClubStoryPort {
  public:
    bool isInProgress(std::string_view mission) override {
        return inProgress.count(std::string(mission)) > 0;
    }
    void historyAction(std::string_view objective, float, bool, bool) override {
        actions.emplace_back(objective);
    }
    void blockTasks(club::CEOTimerTask task) override { blocked.push_back(task); }

    std::set<std::string> inProgress;
    std::vector<std::string> actions;
    std::vector<club::CEOTimerTask> blocked;
};

class TeamStateTest : public ClubStateTest {
  protected:
    void SetUp() override {
        ClubStateTest::SetUp();
        load(tableSection("Ceo_Team_Data", {"id", "name"}, {{"1", "Club"}}) +
             tableSection("kyn_team_data", {"id", "name", "conference", "current_division"},
                          {{"1", "Club", "north", "LeagueGold"}}));
        sheet("mode_CEO_team_id")->Value = 1;
        engine::Runtime& rt = engine::Runtime::get();
        rt.registerPrefab("NPC_CEO_TeamMember",
                          [](engine::GameObject& o) { o.addComponent<house::CEOTeamMember>(); });
        rt.registerPrefab("NPC_CEO_StaffMember",
                          [](engine::GameObject& o) { o.addComponent<house::CEOStaffMember>(); });
        makeMode<club::GameMode_CEO>();
        team = club::GameMode_CEOTeam::Get();
        story = std::make_shared<StandInStory>();
        standIn<club::ClubStoryPort>(story);
    }

    DB::CCeo_Team_DataPtr club() { return team->CEOTeamData(); }

    // A gamer of the club at that position, with a contract in that role.
    static DB::CGamer_Data_CeoPtr addGamer(int id, int position, const char* role = "STARTER",
                                           float mood = 50) {
        auto gamer = std::make_shared<DB::CGamer_Data_Ceo>();
        gamer->id = id;
        gamer->current_position = position;
        gamer->Mood = mood;
        gamer->Mood_State = "Normal";
        DB::DAO::Gamer_Data_Ceo->save(gamer, false);
        auto contract = std::make_shared<DB::Ckyn_team_member>();
        contract->id_gamer = id;
        contract->id_team = 1;
        contract->role = role;
        DB::DAO::kyn_team_member->save(contract, true);
        return gamer;
    }

    // A house member of that gamer, not yet in the member map.
    static house::CEOTeamMember* makeMember(int gamerId) {
        auto* member = engine::GameObject::create("Member " + std::to_string(gamerId))
                           ->addComponent<house::CEOTeamMember>();
        member->Init(gamerId);
        return member;
    }

    // Installs members of these gamers under their indexes, in this order.
    void fillHouse(const std::vector<std::pair<int, int>>& indexAndGamer) {
        club::GameMode_CEOTeam::TeamMemberDictionary members;
        for (const auto& [index, gamerId] : indexAndGamer)
            members.set(index, makeMember(gamerId));
        team->ReplaceTeamMemberDictionary(std::move(members));
    }

    // A staff row of that character with that type and quality.
    static DB::CCeo_Staff_StatePtr addStaff(int idStaff, const char* type, float quality = 20,
                                            int idTeam = 0, float salary = 1000) {
        auto row = std::make_shared<DB::CCeo_Staff_State>();
        row->id_staff = idStaff;
        row->id_team = idTeam;
        row->type = type;
        row->quality = quality;
        row->salary = salary;
        DB::DAO::Ceo_Staff_State->save(row, true);
        return row;
    }

    club::GameMode_CEOTeam* team = nullptr;
    std::shared_ptr<StandInStory> story;
};
