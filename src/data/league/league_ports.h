#pragma once

// What the league tables ask of subsystems above them: the club game mode and its story state,
// the character biographies, resource loading, the asset catalog and the team emblem renderer.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ports/port_slot.h"
#include "data/league/kyn_league_type.h"

namespace engine {
class GameObject;
class Texture;
}  // namespace engine

namespace DB {

// A sprite resource, by its path, with its picture when one was made for it (a founded club's
// rendered shield, stored outside the resources); none for a resource to be loaded by path.
struct LeagueSprite {
    std::string path;
    std::shared_ptr<const engine::Texture> image;
};
using LeagueSpritePtr = std::shared_ptr<const LeagueSprite>;

// A texture resource, by its path, with its image when one was made for it (a rendered team
// shirt); none for a resource to be loaded by path.
struct LeagueTexture {
    std::string path;
    std::shared_ptr<const engine::Texture> image;
};
using LeagueTexturePtr = std::shared_ptr<const LeagueTexture>;

// A material: its resource path and its main texture ("_MainTex"), none for its own.
struct LeagueMaterial {
    std::string path;
    LeagueTexturePtr mainTexture;
};
using LeagueMaterialPtr = std::shared_ptr<LeagueMaterial>;

using SpriteCallback = std::function<void(int teamId, LeagueSpritePtr sprite)>;
using TextureCallback = std::function<void(int teamId, LeagueTexturePtr texture)>;
using MaterialCallback = std::function<void(int teamId, LeagueMaterialPtr material)>;

// The club game mode (team state, fame, initiative) and its story progress.
class LeagueClubPort {
  public:
    virtual ~LeagueClubPort() = default;
    // The club team state's id; none when the club game mode has no team state.
    virtual std::optional<int> teamStateId() = 0;
    // The club team state's conference.
    virtual DB::KYNConferences teamConference() = 0;
    // Whether the club's fame allows a promotion.
    virtual bool isCurrentFameLevelOkToPromote() = 0;
    // The club's match initiative.
    virtual float iniciative() = 0;
    // The club's relative attack chance, 30 to 70.
    virtual float relativeIniciativeAttackChance() = 0;
    // Whether the club game mode has its story state.
    virtual bool hasStoryState() = 0;
    // Whether the story block LEAGUES is unlocked.
    virtual bool isLeaguesBlockUnlocked() = 0;
};

// The character facade's biographies.
class GamerBioPort {
  public:
    virtual ~GamerBioPort() = default;
    // Generates and saves a biography for the gamer record with that id.
    virtual void generateBioForGamer(int gamerId) = 0;
};

// Resources and the team emblem renderer.
class LeagueLookPort {
  public:
    virtual ~LeagueLookPort() = default;
    // The sprite at a resource path, or none when it is missing.
    virtual LeagueSpritePtr loadSprite(const std::string& path) = 0;
    // The material at a resource path, or none when it is missing.
    virtual LeagueMaterialPtr loadMaterial(const std::string& path) = 0;
    // The team's generated shield logo, delivered to the callback (which may be empty).
    virtual void getLogo(int teamId, SpriteCallback callback) = 0;
    // The team's generated shirt texture, delivered to the callback.
    virtual void getTShirt(int teamId, TextureCallback callback) = 0;
};

// The asset catalog's sprites and 3D team logos.
class LeagueCatalogPort {
  public:
    virtual ~LeagueCatalogPort() = default;
    // A named sprite entry of an asset catalog group, or none.
    virtual LeagueSpritePtr catalogSprite(const std::string& group, const std::string& name) = 0;
    // The names of the entries of the 3D team logo folder, in catalog order.
    virtual std::vector<std::string> proTeamLogos3D() = 0;
    // Loads the named 3D logo entry; none when it yields nothing.
    virtual engine::GameObject* load3DLogo(const std::string& name) = 0;
};

}  // namespace DB
