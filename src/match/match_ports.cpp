#include "match/match_ports.h"

#include <string>

#include "data/league/teams.h"
#include "engine/core/log.h"
#include "league/kyn_tournament_generator.h"
#include "match/match_preparation.h"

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
    int trainingLevel() override {
        notBuilt("GameMode_CEOTeam.GetTrainingLevel");
        return 0;
    }
    int scoutingLevel() override {
        notBuilt("GameMode_CEOTeam.getScoutingLevel");
        return 0;
    }
    bool canSeeRivalTactic() override {
        notBuilt("GameMode_CEOTeam.canSeeRivalTactic");
        return false;
    }
    bool isMissionCompleted(std::string_view) override {
        notBuilt("GameMode_CEOHistory.isMissionCompleted");
        return false;
    }
    bool isHistoryBlockUnlocked(std::string_view) override {
        notBuilt("GameMode_CEOHistory.isHistoryBlockUnlocked");
        return false;
    }
    void historyMatchWon() override { notBuilt("CEOHistoryActionEvent"); }
    bool hasClubGameMode() override {
        notBuilt("GMCEO.Get");
        return false;
    }
    void hypePayPartido() override { notBuilt("GameMode_CEOTeam.hypePayPartido"); }
    void sponsorPayWinPartido() override { notBuilt("GameMode_CEOTeam.SponsorPayWinPartido"); }
    void updateMembersRelationAfterMatch() override {
        notBuilt("GameMode_CEOTeam.updateMembersRelationAfterMatch");
    }
    void resetLastGameVictoryBonus() override {
        notBuilt("GameMode_Finances.lastGameVictoryBonus");
    }
    void addCEOExperience(const std::shared_ptr<DB::CCeo_List_Ceo_Experience>&) override {
        notBuilt("GameMode_CEOTeam.AddCEOExperience");
    }
    DB::ClubMember* teamMemberByIndex(int) override {
        notBuilt("GameMode_CEOTeam.GetTeamMemberByIndex");
        return nullptr;
    }
    void setTournamentLastMatchId(int) override { notBuilt("CEOState_TournamentIdle.lastMatchId"); }
};

// The league organisation books the club's result.
class LeagueResultBooking : public MatchResultPort {
  public:
    void saveMyMatchResult(const MatchCEOResult& result) override {
        KYNTournamentGenerator::Instance().saveMyMatchResult(result);
    }
    void saveGamerMatchResults(const MatchCEOResult& result) override {
        KYNTournamentGenerator::Instance().saveGamerMatchResults(result);
    }
    void generateMailsAndNewsAfterMatch(const MatchCEOResult& result) override {
        KYNTournamentGenerator::Instance().generateMailsAndNewsAfterMatch(result);
    }
    void updateStatusAfterMyMatch(const MatchCEOResult& result) override {
        KYNTournamentGenerator::Instance().updateStatusAfterMyMatch(result);
    }
};

std::shared_ptr<MatchClubPort>& clubSlot() {
    static std::shared_ptr<MatchClubPort> port = std::make_shared<NotBuiltClub>();
    return port;
}

std::shared_ptr<MatchResultPort>& resultSlot() {
    static std::shared_ptr<MatchResultPort> port = std::make_shared<LeagueResultBooking>();
    return port;
}

std::shared_ptr<MatchPreparationPort>& preparationSlot() {
    static std::shared_ptr<MatchPreparationPort> port = std::make_shared<MatchPreparation>();
    return port;
}

}  // namespace

namespace match_ports {

MatchClubPort& club() {
    return *clubSlot();
}

MatchResultPort& result() {
    return *resultSlot();
}

MatchPreparationPort& preparation() {
    return *preparationSlot();
}

void installClub(std::shared_ptr<MatchClubPort> port) {
    clubSlot() = port ? std::move(port) : std::make_shared<NotBuiltClub>();
}

void installResult(std::shared_ptr<MatchResultPort> port) {
    resultSlot() = port ? std::move(port) : std::make_shared<LeagueResultBooking>();
}

void installPreparation(std::shared_ptr<MatchPreparationPort> port) {
    preparationSlot() = port ? std::move(port) : std::make_shared<MatchPreparation>();
}

}  // namespace match_ports
