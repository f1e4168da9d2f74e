#pragma once

// What the inbox, the news and the random mails ask of the club game mode, the HUD mail alert
// and the random-name generator, none of which is built yet. The NotBuilt implementation,
// installed by default, logs "NOT BUILT: <operation>" and answers the neutral value.

#include <memory>
#include <optional>
#include <string>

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
    // Makes the mail the HUD mail alert's current mail.
    virtual void SetNewMail(const std::shared_ptr<Ckyn_mail_data>& mail) = 0;
    // A random first name and surname of that sex, from any country.
    virtual std::string randomFullName(bool female) = 0;
};

namespace league_ports {

LeagueMailPort& mail();
// Installs a port (none: the NotBuilt one again).
void installMail(std::shared_ptr<LeagueMailPort> port);

}  // namespace league_ports
}  // namespace DB
