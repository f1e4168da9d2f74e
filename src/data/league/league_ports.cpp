#include "data/league/league_ports.h"

#include "engine/core/log.h"

namespace DB {
namespace {

void notBuilt(const char* operation) {
    engine::Log::error(std::string("NOT BUILT: ") + operation);
}

class NotBuiltClub : public LeagueClubPort {
  public:
    std::optional<int> teamStateId() override {
        notBuilt("GameMode_CEOTeam.TeamId");
        return std::nullopt;
    }
    KYNConferences teamConference() override {
        notBuilt("GameMode_CEOTeam.TeamConference");
        return KYNConferences::west_europe;
    }
    bool isCurrentFameLevelOkToPromote() override {
        notBuilt("GameMode_CEOTeam.IsCurrentFameLevelOkToPromote");
        return false;
    }
    float iniciative() override {
        notBuilt("GameMode_CEOTeam.Iniciative");
        return 0;
    }
    float relativeIniciativeAttackChance() override {
        notBuilt("GameMode_CEOTeam.RelativeIniciativeAttackChance");
        return 50;
    }
    bool hasStoryState() override {
        notBuilt("GameMode_CEO.CEOHistory");
        return false;
    }
    bool isLeaguesBlockUnlocked() override {
        notBuilt("GameMode_CEOHistory.isHistoryBlockUnlocked");
        return false;
    }
    void generateBioForGamer(int) override {
        notBuilt("CharacterCustomizerHelper.GenerateRandomBio");
    }
};

class NotBuiltLook : public LeagueLookPort {
  public:
    LeagueSpritePtr loadSprite(const std::string&) override {
        notBuilt("Resources.Load<Sprite>");
        return nullptr;
    }
    LeagueMaterialPtr loadMaterial(const std::string&) override {
        notBuilt("Resources.Load<Material>");
        return nullptr;
    }
    LeagueSpritePtr catalogSprite(const std::string&, const std::string&) override {
        notBuilt("TSResources.GetSprite");
        return nullptr;
    }
    std::vector<std::string> proTeamLogos3D() override {
        notBuilt("TSResources.ProTeamLogos3D");
        return {};
    }
    engine::GameObject* load3DLogo(const std::string&) override {
        notBuilt("TSResources.ProTeamLogos3D.Load");
        return nullptr;
    }
    void getLogo(int, SpriteCallback) override { notBuilt("PhotocallTeam.GetLogo"); }
    void getTShirt(int, TextureCallback) override { notBuilt("PhotocallTeam.GetTShirt"); }
};

std::shared_ptr<LeagueClubPort>& clubSlot() {
    static std::shared_ptr<LeagueClubPort> port = std::make_shared<NotBuiltClub>();
    return port;
}

std::shared_ptr<LeagueLookPort>& lookSlot() {
    static std::shared_ptr<LeagueLookPort> port = std::make_shared<NotBuiltLook>();
    return port;
}

}  // namespace

namespace league_ports {

LeagueClubPort& club() {
    return *clubSlot();
}
LeagueLookPort& look() {
    return *lookSlot();
}

void installClub(std::shared_ptr<LeagueClubPort> port) {
    clubSlot() = port ? std::move(port) : std::make_shared<NotBuiltClub>();
}

void installLook(std::shared_ptr<LeagueLookPort> port) {
    lookSlot() = port ? std::move(port) : std::make_shared<NotBuiltLook>();
}

}  // namespace league_ports
}  // namespace DB
