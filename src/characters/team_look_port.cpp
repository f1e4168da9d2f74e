// The league's look port: resources by path, and the team emblems and shirts the photo rig
// renders, handed over as the paths of their stored images with their pictures.

#include <utility>

#include "characters/photocall_team.h"
#include "data/league/league_ports.h"
#include "engine/core/assets.h"

namespace characters {
namespace {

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
    void getLogo(int teamId, DB::SpriteCallback callback) override {
        // The stored image lies outside the resources: its picture goes with its path.
        PhotocallTeam::GetLogo(teamId, [callback](int team, TeamSprite sprite) {
            if (callback)
                callback(team, std::make_shared<DB::LeagueSprite>(
                                   DB::LeagueSprite{PhotocallTeam::logoFile(team).string(),
                                                    sprite ? sprite->texture : nullptr}));
        });
    }
    void getTShirt(int teamId, DB::TextureCallback callback) override {
        PhotocallTeam::GetTShirt(teamId, [callback](int team, TeamTexture texture) {
            if (callback)
                callback(team, std::make_shared<DB::LeagueTexture>(DB::LeagueTexture{
                                   PhotocallTeam::shirtFile(team).string(), std::move(texture)}));
        });
    }
};

}  // namespace

std::shared_ptr<DB::LeagueLookPort> makeTeamLookPort() {
    return std::make_shared<TeamLookPort>();
}

}  // namespace characters
