/*
 * Copies the camera's profile, then carries animated values into the copy frame by frame.
 * StartPostProcessingAnimation swaps the copy in and starts ReEnable, which turns the behaviour
 * off for a frame and on again before it starts the loop around applyAnimatedValues. The settings
 * members hold what was last written, so a group is written when one of its values differs from
 * them.
 */
#include "view/postprocessing/post_processing_animation.h"

namespace view {

void PostProcessingAnimation::onEnable() {
    ppb = engine::Ref<engine::PostProcessingBehaviour>(
        getComponent<engine::PostProcessingBehaviour>());
    if (ppb && startOnEnable) StartPostProcessingAnimation();
}

void PostProcessingAnimation::StartPostProcessingAnimation() {
    engine::PostProcessingBehaviour* behaviour = ppb.get();
    if (!behaviour || !behaviour->profile) return;
    tmpPPP = std::make_shared<engine::PostProcessProfile>(*behaviour->profile);
    behaviour->profile = tmpPPP;
    // Whole groups are kept, so writing one back leaves its settings that are not animated as the
    // profile had them.
    settingsDOF = tmpPPP->depthOfField;
    settingsBloom = tmpPPP->bloom;
    settingsColorGrading = tmpPPP->colorGrading;
    startRoutine(ReEnable());
}

engine::Routine PostProcessingAnimation::ReEnable() {
    if (ppb) ppb->setEnabled(false);
    co_await engine::nextFrame();
    if (ppb) ppb->setEnabled(true);
    startRoutine(AnimatePostProcessing());
}

engine::Routine PostProcessingAnimation::AnimatePostProcessing() {
    while (true) {
        applyAnimatedValues();
        co_await engine::nextFrame();
    }
}

void PostProcessingAnimation::applyAnimatedValues() {
    // The flags speak for this pass alone, so they are cleared even when there is no profile to
    // write.
    DOF_dirty = B_dirty = CG_dirty = false;
    if (!tmpPPP) return;
    // Compared exactly, with no tolerance. The first pass also writes values still at 0: a
    // profile's focus distance of 10 becomes 0 if nothing has set DOF_focusDistance.
    if (DOF_focusDistance != settingsDOF.focusDistance || DOF_aperture != settingsDOF.aperture ||
        DOF_focalLength != settingsDOF.focalLength) {
        DOF_dirty = true;
        settingsDOF.focusDistance = DOF_focusDistance;
        settingsDOF.aperture = DOF_aperture;
        settingsDOF.focalLength = DOF_focalLength;
        tmpPPP->depthOfField = settingsDOF;
    }
    if (B_intensity != settingsBloom.intensity || B_threshold != settingsBloom.threshold ||
        B_radius != settingsBloom.radius) {
        B_dirty = true;
        settingsBloom.intensity = B_intensity;
        settingsBloom.threshold = B_threshold;
        settingsBloom.radius = B_radius;
        tmpPPP->bloom = settingsBloom;
    }
    if (CG_postExposure != settingsColorGrading.postExposure ||
        CG_temperature != settingsColorGrading.temperature) {
        CG_dirty = true;
        settingsColorGrading.postExposure = CG_postExposure;
        settingsColorGrading.temperature = CG_temperature;
        tmpPPP->colorGrading = settingsColorGrading;
    }
}

}  // namespace view
