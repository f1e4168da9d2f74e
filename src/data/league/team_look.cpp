// The look of a team: a licensed team's ready-made icon, shirt material and 3D logo, or an
// invented team's generated logo and shirt from its customisation row.

#include <string>

#include "data/hub/dao.h"
#include "data/league/team_customize.h"
#include "data/league/teams.h"
#include "data/world/countries.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace DB {
namespace {

constexpr const char* kIconFolder = "kyn_Team_Icons/";
// The one team id for which getShirtTeamCloth names the team shirt pieces instead of the esport
// ones.
constexpr int kSpecialTeamId = 129;

// Only sex 2 selects the "f" material; any other value gives "m". For sex 2, a material "lions"
// gives "Torso/torso_f_tshirt_lions", while "generic" gives "Torso/tshirt_team/torso_f_team".
std::string shirtMaterialPath(const Ckyn_team_data& team, int sex) {
    const char* s = sex == 2 ? "f" : "m";
    if (team.torso_material == "generic")
        return std::string("Torso/tshirt_team/torso_") + s + "_team";
    return std::string("Torso/torso_") + s + "_tshirt_" + team.torso_material.str();
}

// A copy of the team's shirt material, or none (logged) when it is missing.
LeagueMaterialPtr shirtMaterialCopy(const Ckyn_team_data& team, int sex) {
    auto loaded = base::port<DB::LeagueLookPort>().loadMaterial(shirtMaterialPath(team, sex));
    if (!loaded) {
        engine::Log::error("team " + team.name.str() +
                           " has no tshirt material: Torso/torso_m_tshirt_" +
                           team.torso_material.str());
        return nullptr;
    }
    // Callers replace mainTexture on the result, so they get their own copy; otherwise the
    // material that was loaded would change with it.
    return std::make_shared<LeagueMaterial>(*loaded);
}

}  // namespace

// The licence is tested first, so a licensed team keeps its ready-made look even if it has a
// customisation row.
bool Ckyn_team_dataDAO::usesGeneratedLook(const Ckyn_team_data& team) {
    return !team.real_licence && DAO::kyn_team_customize_data->getByid(team.id.get());
}

void Ckyn_team_dataDAO::getTeamIcon(const Ckyn_team_data& team, const SpriteCallback& callback) {
    if (usesGeneratedLook(team)) {
        base::port<DB::LeagueLookPort>().getLogo(team.id.get(), callback);
        return;
    }
    // The sprite is loaded only when there is a callback to take it.
    if (callback)
        callback(team.id.get(), base::port<DB::LeagueLookPort>().loadSprite(getTeamIconURL(team)));
}

std::string Ckyn_team_dataDAO::getTeamIconURL(const Ckyn_team_data& team) {
    return kIconFolder + team.icon.str();
}

LeagueMaterialPtr Ckyn_team_dataDAO::getShirtTeamMaterial(const Ckyn_team_data& team, int sex) {
    auto material = shirtMaterialCopy(team, sex);
    // The material is returned without waiting for the generated texture, so it may first show the
    // loaded one. The lambda holds the pointer by value, which keeps the material alive until the
    // texture is set on the same object the caller has.
    if (material && usesGeneratedLook(team))
        base::port<DB::LeagueLookPort>().getTShirt(team.id.get(),
                                                   [material](int, LeagueTexturePtr texture) {
                                                       material->mainTexture = std::move(texture);
                                                   });
    return material;
}

void Ckyn_team_dataDAO::getShirtMaterialCB(const Ckyn_team_data& team, int sex,
                                           const MaterialCallback& callback) {
    auto material = shirtMaterialCopy(team, sex);
    // Without a material the callback is never called, so a caller must not wait for it.
    if (!material) return;
    if (usesGeneratedLook(team)) {
        // Unlike getShirtTeamMaterial, this hands the material over only once the generated
        // texture is on it. Material and callback are captured by value because the lambda may run
        // after this method has returned.
        base::port<DB::LeagueLookPort>().getTShirt(
            team.id.get(), [material, callback](int teamId, LeagueTexturePtr texture) {
                material->mainTexture = std::move(texture);
                if (callback) callback(teamId, material);
            });
        return;
    }
    if (callback) callback(team.id.get(), material);
}

// Here sex 1 selects the "m" piece and any other value the "f" piece.
std::string Ckyn_team_dataDAO::getShirtTeamCloth(int sex, int teamid) {
    if (teamid == kSpecialTeamId) return sex == 1 ? "torso_m_tshirt_team" : "torso_f_tshirt_team";
    return sex == 1 ? "torso_m_esport_tshirt" : "torso_f_esport_tshirt";
}

engine::GameObject* Ckyn_team_dataDAO::get3DLogo(const Ckyn_team_data& team) {
    const std::string icon = team.icon.str();
    const std::string prefix = "kyn_team_icon_";
    std::string stripped;
    size_t from = 0;
    // Cuts out every occurrence of the prefix, not just a leading one, by copying the text between
    // hits; the tail is added after the loop. "kyn_team_icon_lions" becomes "lions" and then
    // "kyn_team_icon_3d_lions"; an icon without the prefix is kept whole.
    for (size_t at = icon.find(prefix); at != std::string::npos; at = icon.find(prefix, from)) {
        stripped += icon.substr(from, at - from);
        from = at + prefix.size();
    }
    stripped += icon.substr(from);
    const std::string name = "kyn_team_icon_3d_" + stripped;
    // The built name is loaded only if the catalogue lists it exactly.
    for (const auto& entry : base::port<DB::LeagueCatalogPort>().proTeamLogos3D())
        if (entry == name) return base::port<DB::LeagueCatalogPort>().load3DLogo(entry);
    engine::Log::warning("el equipo " + team.name.str() + " no tiene logo 3D");
    return engine::GameObject::create();
}

LeagueSpritePtr Ckyn_team_dataDAO::getTeamCountryIcon(const Ckyn_team_data* team) {
    if (!team) return nullptr;
    auto country = DAO::Ceo_List_Countries->getByid(team->id_country);
    if (!country) return nullptr;
    return base::port<DB::LeagueLookPort>().loadSprite("Countries/" + country->name.str());
}

}  // namespace DB
