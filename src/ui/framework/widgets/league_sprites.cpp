/*
 * Turns league sprite resources into interface sprites, by name or from a ready picture, and
 * delivers team emblems to images through a callback.
 */
#include "ui/framework/widgets/league_sprites.h"
#include "data/league/teams.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widget_setters.h"

namespace widgets {

std::shared_ptr<const engine::ui::Sprite> toSprite(const DB::LeagueSpritePtr& sprite) {
    if (!sprite) return nullptr;
    if (!sprite->image) return ui::namedSprite(sprite->path);
    // A rendered emblem (a founded club's shield) brings its picture: its file is no resource.
    auto made = std::make_shared<engine::ui::Sprite>();
    made->name = sprite->path;
    made->texture = sprite->image;
    return made;
}

void requestTeamEmblem(const DB::Ckyn_team_data& team, engine::ui::Image* image) {
    if (!image) return;
    ui::setShown(image, true);
    // The image is held as a Ref, not a raw pointer, because the callback may run after it is
    // destroyed.
    DB::Ckyn_team_dataDAO::getTeamIcon(
        team, [target = engine::Ref<engine::ui::Image>(image)](int, DB::LeagueSpritePtr sprite) {
            if (target) target->sprite = toSprite(sprite);
        });
}

}  // namespace widgets
