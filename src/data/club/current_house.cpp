#include "data/club/current_house.h"

#include "data/ports/table_ports.h"

namespace DB {

int currentHouseId() {
    return ports().house().currentHouseId();
}

}  // namespace DB
