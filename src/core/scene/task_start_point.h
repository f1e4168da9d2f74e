#pragma once

// A scene marker where a story task starts, found by its kind.

#include "base/util/enum_util.h"
#include "engine/core/object.h"

namespace core {

class TaskStartPoint : public engine::Component {
  public:
    VANTARO_NESTED_ENUM(EType, int, None = 0, Spawn = 1, CleanRoom = 2, TrashOut = 3,
                        CleanLaptop = 4, FamilyDinner = 5, Study = 6, OpenBox = 7, Cinema = 8,
                        ReceiveMoney = 9, ChangeCloth = 10, SleepTogether = 11, MotherAction = 12,
                        MatchEnd = 13, GymRun = 14, GymWeights = 15, SwimmingPool = 16,
                        TakeSun = 17, SkateTricks = 18);

    EType pointType = EType::None;
};

}  // namespace core
