#pragma once

// The club game mode as the inbox and the random mails see it: money, followers, the members.

#include "data/league/mail_ports.h"

namespace club {

class LeagueMail : public DB::LeagueMailPort {
  public:
    float GetMoney() override;
    int TeamFollowers() override;
    void setTeamFollowers(int followers) override;
    std::optional<int> teamMemberIdByIndex(int index) override;
};

}  // namespace club
