/*
 * Chooses an emblem's texture: an image it already carries wins over loading by path.
 */
#include "view/emblems/team_emblem_texture.h"

#include "engine/render/texture_files.h"

namespace view {

std::shared_ptr<const engine::Texture> emblemTexture(const DB::LeagueSprite& emblem) {
    if (emblem.image) return emblem.image;
    return engine::loadTextureAsset(emblem.path);
}

}  // namespace view
