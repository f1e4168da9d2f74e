/*
 * Sets up two kinds of prop: one refreshes its outline, if any, and the other only logs a warning.
 */
#include "club/house/plain_props.h"

#include "club/house/house_view_port.h"
#include "engine/core/log.h"

namespace house {

void GamePropActivities::Init() {
    if (view::OutlineObject* own = outline.get()) houseViewPort().RefreshRenderers(*own);
}

void GamePropBuilding::Init() {
    engine::Log::warning("GamePropBuilding.Init is not implemented");
}

}  // namespace house
