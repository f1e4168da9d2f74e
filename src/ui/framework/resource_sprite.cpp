/*
 * Builds a new sprite for a path on each call, with the path as its name and the loaded texture
 * attached.
 */
#include "ui/framework/resource_sprite.h"

#include "engine/core/resources.h"
#include "engine/render/texture_files.h"

namespace ui {

std::shared_ptr<const engine::ui::Sprite> resourceSprite(const std::string& path) {
    // The extension serves only to test that a file exists; the path goes on without it.
    for (const char* extension : {".png", ".jpg"})
        if (engine::Resources::exists(path + extension)) return namedSprite(path);
    return nullptr;
}

std::shared_ptr<const engine::ui::Sprite> namedSprite(const std::string& path) {
    if (path.empty()) return nullptr;
    auto sprite = std::make_shared<engine::ui::Sprite>();
    sprite->name = path;
    sprite->texture = engine::loadTextureAsset(path);
    return sprite;
}

}  // namespace ui
