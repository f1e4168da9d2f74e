/*
 * Answers the league tables' questions about pictures and 3D logos from the asset catalog. Sprites
 * are looked up by path and handed out as that path in a new object per call, while logos are
 * found by walking one catalog folder.
 */
#include "assets/league_catalog.h"

#include <memory>

#include "assets/resource_catalog.h"
#include "assets/ts_resources_catalog.h"
#include "engine/core/assets.h"

namespace assets {

DB::LeagueSpritePtr LeagueCatalog::catalogSprite(const std::string& group,
                                                 const std::string& name) {
    ResourceHandle* handle = findByPath(group + "/" + name);
    if (!handle || handle->Kind() != AssetKind::Sprite) return nullptr;
    if (!engine::AssetStore::exists(AssetKind::Sprite, handle->Path())) return nullptr;
    return std::make_shared<DB::LeagueSprite>(DB::LeagueSprite{handle->Path()});
}

std::vector<std::string> LeagueCatalog::proTeamLogos3D() {
    std::vector<std::string> names;
    for (ResourceHandle* handle : TSResources::ProTeamLogos3D::GetContents())
        names.push_back(handle->Name());
    return names;
}

engine::GameObject* LeagueCatalog::load3DLogo(const std::string& name) {
    for (ResourceHandle* handle : TSResources::ProTeamLogos3D::GetContents()) {
        // The kind must be checked before the cast to TemplateHandle below. The first template of
        // that name ends the search, even when it fails to load.
        if (handle->Name() != name || handle->Kind() != AssetKind::Template) continue;
        auto logo = static_cast<TemplateHandle*>(handle)->Load();
        return logo ? logo->instantiate() : nullptr;
    }
    return nullptr;
}

}  // namespace assets
