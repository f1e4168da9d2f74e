#pragma once

// The club game mode as the match engine sees it: the team, its values, story and money.

#include "match/match_ports.h"

namespace club {

class MatchClub : public match::MatchClubPort {
  public:
    int teamId() override;
    DB::Ckyn_team_dataPtr kynTeam() override;
    float relativeIniciativeAttackChance() override;
    bool isTaskMatchInProgress() override;
    int trainingLevel() override;
    int scoutingLevel() override;
    bool canSeeRivalTactic() override;
    bool isMissionCompleted(std::string_view mission) override;
    bool isHistoryBlockUnlocked(std::string_view block) override;
    void historyMatchWon() override;
    bool hasClubGameMode() override;
    void hypePayPartido() override;
    void sponsorPayWinPartido() override;
    void updateMembersRelationAfterMatch() override;
    void addCEOExperience(const std::shared_ptr<DB::CCeo_List_Ceo_Experience>& row) override;
    DB::ClubMember* teamMemberByIndex(int index) override;
    void setTournamentLastMatchId(int matchId) override;
};

}  // namespace club
