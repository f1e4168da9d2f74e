#pragma once

// The house is not built yet: a test that needs a current house stands in for it. The test
// runner puts the production wiring back before every test.

#include <functional>
#include <memory>

#include "data/ports/house_port.h"
#include "support/stand_in.h"

class StandInHouse : public DB::HousePort {
  public:
    explicit StandInHouse(std::function<int()> houseId) : houseId_(std::move(houseId)) {}
    int currentHouseId() override { return houseId_(); }

    // Makes `houseId` the answer of the house port until the test ends.
    static void install(std::function<int()> houseId) {
        standIn<DB::HousePort>(std::make_shared<StandInHouse>(std::move(houseId)));
    }

  private:
    std::function<int()> houseId_;
};
