#include "league/careers/career_ports.h"

#include <string>

#include "engine/core/log.h"

namespace league {
namespace {

void notBuilt(const char* operation) {
    engine::Log::error(std::string("NOT BUILT: ") + operation);
}

class NotBuiltCareerClub : public CareerClubPort {
  public:
    void leaveHouse(const DB::CGamer_Data_Ceo&) override {
        notBuilt("GameMode_CEOTeam.FreeGamerFromTeam (house)");
    }
    void joinClub(const DB::CGamer_Data_Ceo&) override {
        notBuilt("GameMode_CEOMarket.PlayerEndNegotiation_Success (house, mails, news)");
    }
    void deletePhotosForGamer(int, bool) override { notBuilt("Photocall.DeletePhotosForGamer"); }
    void onChallengeEvent(DB::SponsorChallengeType) override {
        notBuilt("KYNSponsorChallengesManager.OnChallengeEvent");
    }
};

std::shared_ptr<CareerClubPort>& careersSlot() {
    static std::shared_ptr<CareerClubPort> port = std::make_shared<NotBuiltCareerClub>();
    return port;
}

}  // namespace

namespace ports {

CareerClubPort& careers() {
    return *careersSlot();
}

void installCareers(std::shared_ptr<CareerClubPort> port) {
    careersSlot() = port ? std::move(port) : std::make_shared<NotBuiltCareerClub>();
}

}  // namespace ports
}  // namespace league
