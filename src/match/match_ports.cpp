#include "match/match_ports.h"

#include <string>

#include "engine/core/log.h"

namespace {

void notBuilt(const char* operation) {
    engine::Log::error(std::string("NOT BUILT: ") + operation);
}

class NotBuiltClub : public MatchClubPort {
  public:
    int teamId() override {
        notBuilt("GameMode_CEOTeam.TeamId");
        return 0;
    }
    DB::Ckyn_team_dataPtr kynTeam() override {
        notBuilt("GameMode_CEOTeam.KynTeam");
        return nullptr;
    }
    float relativeIniciativeAttackChance() override {
        notBuilt("GameMode_CEOTeam.RelativeIniciativeAttackChance");
        return 50;
    }
    bool isTaskMatchInProgress() override {
        notBuilt("GameMode_CEOHistory.isInProgress");
        return false;
    }
};

class NotBuiltPreparation : public MatchPreparationPort {
  public:
    int relativeStatBonus(bool) override {
        notBuilt("KYNNextMatchInfo.getRelativeStatBonus");
        return 0;
    }
    int unlockedStatBonus(bool) override {
        notBuilt("KYNNextMatchInfo.GetUnlockedStatBonus");
        return 0;
    }
    int rivalTacticId() override {
        notBuilt("KYNNextMatchInfo.rivalTacticId");
        return 0;
    }
    void rivalInitRound(MatchRoundResult&) override { notBuilt("KYNMatchIARival.InitRound"); }
    void rivalCalculeCommands() override { notBuilt("KYNMatchIARival.CalculeCommands"); }
    void checkClearRoundResults(MatchCEOResult&) override {
        notBuilt("KYNSponsorChallengesManager.CheckClearRoundResults");
    }
};

std::shared_ptr<MatchClubPort>& clubSlot() {
    static std::shared_ptr<MatchClubPort> port = std::make_shared<NotBuiltClub>();
    return port;
}

std::shared_ptr<MatchPreparationPort>& preparationSlot() {
    static std::shared_ptr<MatchPreparationPort> port = std::make_shared<NotBuiltPreparation>();
    return port;
}

}  // namespace

namespace match_ports {

MatchClubPort& club() {
    return *clubSlot();
}

MatchPreparationPort& preparation() {
    return *preparationSlot();
}

void installClub(std::shared_ptr<MatchClubPort> port) {
    clubSlot() = port ? std::move(port) : std::make_shared<NotBuiltClub>();
}

void installPreparation(std::shared_ptr<MatchPreparationPort> port) {
    preparationSlot() = port ? std::move(port) : std::make_shared<NotBuiltPreparation>();
}

}  // namespace match_ports
