/*
 * Cuts one image out of a two-image sheet by giving a copy of the sheet's sprite a narrower uv
 * rectangle.
 */
#include "ui/framework/widgets/widget_sprites.h"

#include "match/ceo_game_info.h"
#include "ui/framework/resource_sprite.h"

namespace widgets {

namespace {
constexpr int kSheetImages = 2;
}

std::shared_ptr<const engine::ui::Sprite> sheetSprite(const match::SheetSprite& sheet) {
    if (sheet.sheet.path.empty()) return nullptr;
    // Copying keeps the uv change out of the sprite that namedSprite returned; index 1 gives u =
    // 0.5 and width 0.5.
    auto sprite = std::make_shared<engine::ui::Sprite>(*ui::namedSprite(sheet.sheet.path));
    float width = 1.0f / kSheetImages;
    sprite->uv = {width * static_cast<float>(sheet.index), 0, width, 1};
    return sprite;
}

}  // namespace widgets
