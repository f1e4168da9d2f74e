#include "club/flow/team_building_area_port.h"

#include "engine/core/log.h"

namespace club {

void NotBuiltTeamBuildingAreaPort::ChangeteamBuildingType() {
    engine::Log::warning("NOT BUILT: GamePropTeamBuildingArea_CEO.ChangeteamBuildingType");
}

}  // namespace club
