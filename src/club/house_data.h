#pragma once

#include "data/club/houses.h"

namespace club {

// The house row of the save's current house level, or none.
DB::CCeo_List_HousesTeamsPtr currentHouseData();

}  // namespace club
