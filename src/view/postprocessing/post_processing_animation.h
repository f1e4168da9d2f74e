#pragma once

// Lets an animation drive a camera's depth of field, bloom, exposure and colour temperature on
// a private copy of its profile, so the shared profile never changes.

#include <memory>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/post_process_profile.h"

namespace view {

class PostProcessingAnimation : public engine::Component {
  public:
    // Animated values; a group is written to the profile in the frame one of its values moves.
    float DOF_focusDistance = 0, DOF_aperture = 0, DOF_focalLength = 0;
    float B_intensity = 0, B_threshold = 0, B_radius = 0;
    float CG_postExposure = 0, CG_temperature = 0;
    bool DOF_dirty = false, B_dirty = false, CG_dirty = false;

    engine::Ref<engine::PostProcessingBehaviour> ppb;
    std::shared_ptr<engine::PostProcessProfile> tmpPPP;
    engine::DepthOfFieldModel settingsDOF;
    engine::BloomModel settingsBloom;
    engine::ColorGradingModel settingsColorGrading;

    bool StartOnEnable() const { return startOnEnable; }
    void StartOnEnable(bool value) { startOnEnable = value; }

    void onEnable() override;
    void StartPostProcessingAnimation();

  private:
    engine::Routine ReEnable();
    engine::Routine AnimatePostProcessing();
    void applyAnimatedValues();

    bool startOnEnable = true;
};

}  // namespace view
