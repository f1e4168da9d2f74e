#pragma once

#include <memory>

#include "data/league/league_ports.h"
#include "engine/render/texture.h"

namespace view {

// The picture of a team emblem: the one rendered for it (a founded club's shield), else the
// resource its path names; none when neither is there.
std::shared_ptr<const engine::Texture> emblemTexture(const DB::LeagueSprite& emblem);

}  // namespace view
