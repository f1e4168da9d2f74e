/*
 * Forwards the request to the running mode's team-building area, and does nothing when the mode is
 * not the club's or has no area.
 */
#include "club/flow/team_building_area_port.h"

#include "club/game_mode_ceo.h"
#include "club/house/service_areas.h"
#include "core/game_mode/game_mode_base.h"

namespace club {

void HouseTeamBuildingArea::ChangeteamBuildingType() {
    GameMode_CEO* mode = core::GMCEO::Get();
    if (house::GamePropTeamBuildingArea_CEO* area = mode ? mode->GetTeamBuildingArea() : nullptr)
        area->ChangeteamBuildingType();
}

}  // namespace club
