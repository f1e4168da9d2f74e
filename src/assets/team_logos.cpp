/*
 * Finds a team's 2D and 3D logos from its icon name. The 2D logo is loaded straight from the store
 * by a built path, while the 3D one is searched by derived name among the handles of
 * ProTeamLogos3D.
 */
#include "assets/team_logos.h"

#include "assets/ts_resources_catalog.h"
#include "engine/core/log.h"

namespace assets {

std::string TeamLogos::LogoPath(std::string_view iconName) {
    return "kyn_Team_Icons/" + std::string(iconName);
}

std::shared_ptr<engine::FileAsset> TeamLogos::Logo2D(std::string_view iconName) {
    // A separator would let the name point outside the logo folder.
    if (iconName.find_first_of("/\\") != std::string_view::npos) return nullptr;
    return std::static_pointer_cast<engine::FileAsset>(
        engine::AssetStore::load(engine::AssetKind::Sprite, LogoPath(iconName)));
}

std::string TeamLogos::Logo3DName(std::string_view iconName) {
    std::string stem(iconName);
    const std::string prefix = kIconPrefix;
    // "kyn_team_icon_eagle" is cut to "eagle" and returned as "kyn_team_icon_3d_eagle". A name
    // without the prefix just gains the 3D one.
    for (auto at = stem.find(prefix); at != std::string::npos; at = stem.find(prefix, at))
        stem.erase(at, prefix.size());
    return k3DPrefix + stem;
}

std::shared_ptr<engine::TemplateAsset> TeamLogos::Logo3D(std::string_view iconName,
                                                         std::string_view teamName) {
    const std::string name = Logo3DName(iconName);
    for (ResourceHandle* handle : TSResources::ProTeamLogos3D::GetContents())
        if (handle->Name() == name) return static_cast<TemplateHandle*>(handle)->Load();
    engine::Log::warning("el equipo " + std::string(teamName) + " no tiene logo 3D");
    // This non-null placeholder is for an unlisted logo only; a listed logo whose asset fails to
    // load returns null above.
    return engine::TemplateAsset::empty(name);
}

}  // namespace assets
