#pragma once

// The club's side of a benchmark match: a fixed team, initiative and staff levels, and no club
// game mode behind it; and the match's preparation with fixed stat bonuses and rival tactic.

#include <memory>
#include <string_view>

#include "data/catalogs/gamer_data.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "data/league/teams.h"
#include "data/world/init_teams.h"
#include "match/kyn_match_simulator.h"
#include "match/match_ports.h"
#include "match/match_records.h"

class BenchMatchClub : public match::MatchClubPort {
  public:
    BenchMatchClub(int teamId, float initiative) : teamId_(teamId), initiative_(initiative) {}
    int teamId() override { return teamId_; }
    DB::Ckyn_team_dataPtr kynTeam() override { return DB::DAO::kyn_team_data->getByid(teamId_); }
    float relativeIniciativeAttackChance() override { return initiative_; }
    bool isTaskMatchInProgress() override { return false; }
    int trainingLevel() override { return 3; }
    int scoutingLevel() override { return 2; }
    bool canSeeRivalTactic() override { return false; }
    bool isMissionCompleted(std::string_view) override { return true; }
    bool isHistoryBlockUnlocked(std::string_view) override { return true; }
    void historyMatchWon() override {}
    bool hasClubGameMode() override { return false; }
    void hypePayPartido() override {}
    void sponsorPayWinPartido() override {}
    void updateMembersRelationAfterMatch() override {}
    void addCEOExperience(const std::shared_ptr<DB::CCeo_List_Ceo_Experience>&) override {}
    DB::ClubMember* teamMemberByIndex(int) override { return nullptr; }
    void setTournamentLastMatchId(int) override {}

  private:
    int teamId_;
    float initiative_;
};

class BenchPreparation : public match::MatchPreparationPort {
  public:
    int relativeStatBonus(bool rival) override { return rival ? 7 : 9; }
    int unlockedStatBonus(bool) override { return 0; }
    int rivalTacticId() override { return 2; }
    void rivalInitRound(const match::MatchRoundResultPtr&) override {}
    void rivalCalculeCommands() override {}
    void checkClearRoundResults(match::MatchCEOResult&) override {}
};

// Five starters of the team, one per position, under contract and rolled at `level` as the
// world generation rolls them, added to the side.
inline void addRolledStarters(match::MatchSide& side, int teamId, int level) {
    using namespace DB;
    for (int position = 1; position <= 5; ++position) {
        auto gamer = std::make_shared<CGamer_Data_Ceo>();
        gamer->id = teamId * 10 + position;
        gamer->current_position = gamer->natural_position = position;
        DAO::Gamer_Data_Ceo->save(gamer, false);
        auto contract = std::make_shared<Ckyn_team_member>();
        contract->id = gamer->id.get();
        contract->id_gamer = gamer->id.get();
        contract->id_team = teamId;
        DAO::kyn_team_member->save(contract, false);
        CCeo_List_Init_Teams_DataDAO::setInitAttributes(level, *gamer);
        side.gamers.push_back(gamer);
    }
}
