// The league's look port: resources by path, and the team emblems and shirts the photo rig
// renders, handed over as the paths of their stored images.

#include "characters/photocall_team.h"
#include "data/league/league_ports.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace characters {
namespace {

void notBuilt(const char* operation) {
    engine::Log::error(std::string("NOT BUILT: ") + operation);
}

class TeamLookPort : public DB::LeagueLookPort {
  public:
    DB::LeagueSpritePtr loadSprite(const std::string& path) override {
        if (!engine::AssetStore::exists(engine::AssetKind::Sprite, path)) return nullptr;
        return std::make_shared<DB::LeagueSprite>(DB::LeagueSprite{path});
    }
    DB::LeagueMaterialPtr loadMaterial(const std::string& path) override {
        if (!engine::AssetStore::exists(engine::AssetKind::Material, path)) return nullptr;
        return std::make_shared<DB::LeagueMaterial>(DB::LeagueMaterial{path, nullptr});
    }
    DB::LeagueSpritePtr catalogSprite(const std::string&, const std::string&) override {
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
    void getLogo(int teamId, DB::SpriteCallback callback) override {
        PhotocallTeam::GetLogo(teamId, [callback](int team, TeamSprite) {
            if (callback)
                callback(team, std::make_shared<DB::LeagueSprite>(
                                   DB::LeagueSprite{PhotocallTeam::logoFile(team).string()}));
        });
    }
    void getTShirt(int teamId, DB::TextureCallback callback) override {
        PhotocallTeam::GetTShirt(teamId, [callback](int team, TeamTexture) {
            if (callback)
                callback(team, std::make_shared<DB::LeagueTexture>(
                                   DB::LeagueTexture{PhotocallTeam::shirtFile(team).string()}));
        });
    }
};

}  // namespace

void installTeamLookPort() {
    DB::league_ports::installLook(std::make_shared<TeamLookPort>());
}

}  // namespace characters
