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
    // The HUD's mail alert and the name generator are not the club's; not built yet.
    void SetNewMail(const std::shared_ptr<DB::Ckyn_mail_data>& mail) override;
    std::string randomFullName(bool female) override;
};

}  // namespace club
