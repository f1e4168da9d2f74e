#pragma once

#include "engine/core/curve.h"
#include "engine/core/object.h"

namespace core {

// Carries the popularity curve drawn on its asset.
class GamePopularityCurvesHolder : public engine::Component {
  public:
    engine::AnimationCurve popularity;
};

}  // namespace core
