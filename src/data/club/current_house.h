#pragma once

namespace DB {

// The id of the club's current house (a row of Ceo_List_HousesTeams), through the data
// manager's hook; 0 with an error while the club mode has not connected it.
int currentHouseId();

}  // namespace DB
