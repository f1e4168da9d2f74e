#pragma once

// What the inbox, the news and the random mails ask of the club game mode and the HUD mail
// alert.

#include <memory>
#include <optional>
#include <string>

#include "base/ports/port_slot.h"

namespace DB {

class Ckyn_mail_data;

class LeagueMailPort {
  public:
    virtual ~LeagueMailPort() = default;
    // The club's money.
    virtual float GetMoney() = 0;
    // The club's followers.
    virtual int TeamFollowers() = 0;
    // Writes the club's followers (the club clamps them to its house and raises its events).
    virtual void setTeamFollowers(int followers) = 0;
    // The gamer id of the house member stored under that index (1 to 5), or none.
    virtual std::optional<int> teamMemberIdByIndex(int index) = 0;
};

// The HUD's mail alert.
class MailAlertPort {
  public:
    virtual ~MailAlertPort() = default;
    // Makes the mail the alert's current mail.
    virtual void SetNewMail(const std::shared_ptr<Ckyn_mail_data>& mail) = 0;
};

}  // namespace DB
