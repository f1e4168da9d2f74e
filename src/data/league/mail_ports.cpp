#include "data/league/mail_ports.h"

#include "engine/core/log.h"

namespace DB {
namespace {

void notBuilt(const char* operation) {
    engine::Log::error(std::string("NOT BUILT: ") + operation);
}

class NotBuiltMail : public LeagueMailPort {
  public:
    float GetMoney() override {
        notBuilt("GameMode_DataManager.GetMoney");
        return 0;
    }
    int TeamFollowers() override {
        notBuilt("GameMode_CEOTeam.TeamFollowers");
        return 0;
    }
    void setTeamFollowers(int) override { notBuilt("GameMode_CEOTeam.TeamFollowers"); }
    std::optional<int> teamMemberIdByIndex(int) override {
        notBuilt("GameMode_CEOTeam.GetTeamMemberByIndex");
        return std::nullopt;
    }
    void SetNewMail(const std::shared_ptr<Ckyn_mail_data>&) override {
        notBuilt("UICEOHUD_MailAlert.SetNewMail");
    }
    std::string randomFullName(bool female) override {
        notBuilt(female ? "GamerGenerator.GenerateRandomFemaleName"
                        : "GamerGenerator.GenerateRandomMaleName");
        return "";
    }
};

std::shared_ptr<LeagueMailPort>& mailSlot() {
    static std::shared_ptr<LeagueMailPort> port = std::make_shared<NotBuiltMail>();
    return port;
}

}  // namespace

namespace league_ports {

LeagueMailPort& mail() {
    return *mailSlot();
}

void installMail(std::shared_ptr<LeagueMailPort> port) {
    mailSlot() = port ? std::move(port) : std::make_shared<NotBuiltMail>();
}

}  // namespace league_ports
}  // namespace DB
