#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/post_process_profile.h"

namespace view {

// Blends a camera's post-processing profile towards a target, one frame at a time, through a
// working copy installed on the camera. Bloom and dithering stay those of the starting profile
// until the blend hands over the target itself.
class UpdatableProfile : public engine::Component {
  public:
    std::shared_ptr<engine::PostProcessProfile> oldProfile;
    engine::Ref<engine::PostProcessingBehaviour> behaviour;
    std::shared_ptr<engine::PostProcessProfile> transitionProfile;
    std::shared_ptr<engine::PostProcessProfile> futureProfile;

    void InitProfiles(engine::PostProcessingBehaviour* target,
                      std::shared_ptr<engine::PostProcessProfile> desiredState);
    void LerpProfiles(float rate);
    void StopLerping();

  protected:
    // False when there is nothing to blend: no behaviour or no profile.
    bool ready() const;
};

// The blended models of `from` towards `to` at `rate` (clamped to 0..1), written into `out`;
// everything else in `out` is left as it is.
void lerpProfileModels(const engine::PostProcessProfile& from, const engine::PostProcessProfile& to,
                       float rate, engine::PostProcessProfile& out);

struct TimeLerp {
    float totalTime = 0;
    float rate = 0;
};

class TimeUpdatableProfile : public UpdatableProfile {
  public:
    TimeLerp timeLerp;

    void LerpOverTimeTo(engine::PostProcessingBehaviour* target,
                        std::shared_ptr<engine::PostProcessProfile> desiredState, float totalTime);
    void update() override;
};

struct RangeLerp {
    engine::Vec3 destination;
    float minRange = 0;
    float maxRange = 0;
};

class RangeUpdatableProfile : public UpdatableProfile {
  public:
    RangeLerp rangeLerp;

    void LerpOverDistTo(engine::PostProcessingBehaviour* target,
                        std::shared_ptr<engine::PostProcessProfile> desiredState,
                        engine::Vec3 destination, float minRange, float maxRange);
    void update() override;
};

}  // namespace view
