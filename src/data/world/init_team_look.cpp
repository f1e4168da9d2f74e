// The names, logos and shirts of the initial teams, and the countries' flags.

#include "data/hub/dao.h"
#include "data/world/countries.h"
#include "data/world/init_teams.h"
#include "engine/core/log.h"

namespace DB {
namespace {

// A design row is enough here, whereas getTeamIcon also asks for tshirt_team above 0. An
// unlicensed team with a design whose tshirt_team is 0 thus gets a rendered shirt but a sprite as
// its logo.
bool rendersOwnLook(const CCeo_List_Init_Teams_Data& team) {
    return !team.real_licence && DAO::Ceo_List_Init_Teams_Customize_Data->getByid(team.id);
}

}  // namespace

std::string CCeo_List_Init_Teams_DataDAO::getName(const CCeo_List_Init_Teams_Data& team) {
    return team.real_licence ? team.name.str() : team.invented_name.str();
}

void CCeo_List_Init_Teams_DataDAO::getTeamIcon(const CCeo_List_Init_Teams_Data& team,
                                               const SpriteCallback& callback) {
    auto design = DAO::Ceo_List_Init_Teams_Customize_Data->getByid(team.id);
    if (!team.real_licence && design && design->tshirt_team > 0) {
        // The port answers through the callback itself, so the sprite below must not be sent as
        // well.
        base::port<DB::LeagueLookPort>().getLogo(team.id, callback);
        return;
    }
    if (callback)
        callback(team.id,
                 base::port<DB::LeagueLookPort>().loadSprite("kyn_Team_Icons/" + team.icon.str()));
}

LeagueMaterialPtr CCeo_List_Init_Teams_DataDAO::getShirtTeamMaterial(
    const CCeo_List_Init_Teams_Data& team, int sex) {
    // Any sex other than 2 takes the "m" path. Sex 2 with "generic" gives
    // "Torso/tshirt_team/torso_f_team"; sex 1 with a material "abc" gives
    // "Torso/torso_m_tshirt_abc".
    const char* s = sex == 2 ? "f" : "m";
    std::string path =
        team.torso_material == "generic"
            ? std::string("Torso/tshirt_team/torso_") + s + "_team"
            : std::string("Torso/torso_") + s + "_tshirt_" + team.torso_material.str();
    auto loaded = base::port<DB::LeagueLookPort>().loadMaterial(path);
    if (!loaded) {
        engine::Log::error("team " + team.name.str() +
                           " has no tshirt material: Torso/torso_m_tshirt_" +
                           team.torso_material.str());
        return nullptr;
    }
    // The team's texture is set on a copy, so the material object handed out by the port keeps its
    // own.
    auto copy = std::make_shared<LeagueMaterial>(*loaded);
    // The callback holds the copy by shared pointer, which keeps it alive until the texture
    // arrives, even if the caller has dropped it by then.
    if (rendersOwnLook(team))
        base::port<DB::LeagueLookPort>().getTShirt(team.id, [copy](int, LeagueTexturePtr texture) {
            copy->mainTexture = std::move(texture);
        });
    return copy;
}

// An unknown id finds no row, and the overload below turns that into no sprite.
LeagueSpritePtr CCeo_List_CountriesDAO::GetCountrySprite(int idCountry) {
    return GetCountrySprite(DAO::Ceo_List_Countries->getByid(idCountry));
}

LeagueSpritePtr CCeo_List_CountriesDAO::GetCountrySprite(const CCeo_List_CountriesPtr& country) {
    if (!country) return nullptr;
    return base::port<DB::LeagueLookPort>().loadSprite("Countries/" + country->name.str());
}

}  // namespace DB
