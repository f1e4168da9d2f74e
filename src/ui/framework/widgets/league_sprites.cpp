#include "ui/framework/widgets/league_sprites.h"
#include "data/league/teams.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widget_setters.h"

namespace widgets {

std::shared_ptr<const engine::ui::Sprite> toSprite(const DB::LeagueSpritePtr& sprite) {
    if (!sprite) return nullptr;
    return ui::namedSprite(sprite->path);
}

void requestTeamEmblem(const DB::Ckyn_team_data& team, engine::ui::Image* image) {
    if (!image) return;
    ui::setShown(image, true);
    DB::Ckyn_team_dataDAO::getTeamIcon(
        team, [target = engine::Ref<engine::ui::Image>(image)](int, DB::LeagueSpritePtr sprite) {
            if (target) target->sprite = toSprite(sprite);
        });
}

}  // namespace widgets
