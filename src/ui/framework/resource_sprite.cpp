#include "ui/framework/resource_sprite.h"

#include "engine/core/resources.h"

namespace ui {

std::shared_ptr<const engine::ui::Sprite> resourceSprite(const std::string& path) {
    for (const char* extension : {".png", ".jpg"})
        if (engine::Resources::exists(path + extension)) {
            auto sprite = std::make_shared<engine::ui::Sprite>();
            sprite->name = path;
            return sprite;
        }
    return nullptr;
}

}  // namespace ui
