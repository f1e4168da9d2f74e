/*
 * Keeps the one SeasonClubPort that ports::club hands out. Until another port is installed the
 * slot holds a fallback whose methods log an error and give neutral answers, so callers always
 * have an object to call.
 */
#include "league/league_ports.h"

#include <string>

#include "engine/core/log.h"

namespace league {
namespace {

void notBuilt(const char* operation) {
    engine::Log::error(std::string("NOT BUILT: ") + operation);
}

class NotBuiltSeasonClub : public SeasonClubPort {
  public:
    CEOGamePeriod currentTimePeriod() override {
        notBuilt("GameMode_CEO.getCurrentTimePeriod");
        return CEOGamePeriod::NONE;
    }
    void setPendingSpecialState(CEOPendingSpecialState) override {
        notBuilt("GameMode_CEO.setPendingSpecialState");
    }
    void addCEOExperience(const std::shared_ptr<DB::CCeo_List_Ceo_Experience>&) override {
        notBuilt("GameMode_CEOTeam.AddCEOExperience");
    }
    void addTeamMembersExperience(
        const std::shared_ptr<DB::CCeo_List_Gamer_State_History>&) override {
        notBuilt("GameMode_CEOTeam.AddTeamMembersExperience");
    }
    void hypePayPartido() override { notBuilt("GameMode_CEOTeam.hypePayPartido"); }
    void sponsorPayWinPartido() override { notBuilt("GameMode_CEOTeam.SponsorPayWinPartido"); }
    void resetLastGameVictoryBonus() override {
        notBuilt("GameMode_Finances.lastGameVictoryBonus");
    }
    bool isSponsorObjectiveRelationshipMet() override {
        notBuilt("GameMode_CEOTeam.IsSponsorObjectiveRelationshipMet");
        return false;
    }
};

// The static inside the function is built on first use, so the slot is ready even for code that
// runs during static initialisation.
std::shared_ptr<SeasonClubPort>& clubSlot() {
    static std::shared_ptr<SeasonClubPort> port = std::make_shared<NotBuiltSeasonClub>();
    return port;
}

}  // namespace

namespace ports {

SeasonClubPort& club() {
    return *clubSlot();
}

void installClub(std::shared_ptr<SeasonClubPort> port) {
    // A null port puts the fallback back, which keeps the dereference in club() valid. The slot
    // gives up its share of the previous port here, so don't hold a reference from club() across
    // an install.
    clubSlot() = port ? std::move(port) : std::make_shared<NotBuiltSeasonClub>();
}

}  // namespace ports
}  // namespace league
