/*
 * Forwards each call to HousePort, keeping no copy of the id.
 */
#include "data/club/current_house.h"

#include "data/ports/house_port.h"

namespace DB {

int currentHouseId() {
    return base::port<DB::HousePort>().currentHouseId();
}

}  // namespace DB
