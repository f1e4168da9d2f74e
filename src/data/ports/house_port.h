#pragma once

// What the table rules need of the house the club lives in.

namespace DB {

class HousePort {
  public:
    virtual ~HousePort() = default;
    // The id of the club's current house.
    virtual int currentHouseId() = 0;
};

class NotBuiltHousePort : public HousePort {
  public:
    int currentHouseId() override;
};

}  // namespace DB
