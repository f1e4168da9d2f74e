#pragma once

// The club game mode as the league tables see it: the team, its fame and initiative, the story.

#include "data/league/league_ports.h"

namespace club {

class LeagueClub : public DB::LeagueClubPort {
  public:
    std::optional<int> teamStateId() override;
    DB::KYNConferences teamConference() override;
    bool isCurrentFameLevelOkToPromote() override;
    float iniciative() override;
    float relativeIniciativeAttackChance() override;
    bool hasStoryState() override;
    bool isLeaguesBlockUnlocked() override;
};

}  // namespace club
