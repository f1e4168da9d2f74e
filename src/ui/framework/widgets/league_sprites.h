#pragma once

#include <memory>

#include "data/hub/table_fwd.h"
#include "data/league/league_ports.h"
#include "engine/ui/graphic.h"

namespace widgets {

// The interface sprite of a league sprite resource (none for none).
std::shared_ptr<const engine::ui::Sprite> toSprite(const DB::LeagueSpritePtr& sprite);
// Shows the image and asks for the team's emblem; it goes to the image when it arrives, unless
// the image is gone by then.
void requestTeamEmblem(const DB::Ckyn_team_data& team, engine::ui::Image* image);

}  // namespace widgets
