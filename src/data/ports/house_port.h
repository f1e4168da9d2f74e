#pragma once

// What the table rules need of the house the club lives in.

#include "base/ports/port_slot.h"

namespace DB {

class HousePort {
  public:
    virtual ~HousePort() = default;
    // The id of the club's current house.
    virtual int currentHouseId() = 0;
};

}  // namespace DB
