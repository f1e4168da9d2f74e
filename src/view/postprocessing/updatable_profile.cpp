/*
 * Mixes two post-processing profiles into a third and drives that mix each frame, either by
 * elapsed time or by distance to a point. Starting a blend keeps the camera's current profile as
 * the old one and puts a copy of it on the camera; each update then computes a rate and rewrites
 * that copy from the old and future profiles. The two endpoints are only read, so a step never
 * builds on the result of the step before. Updates do nothing until a start call has found a
 * camera with a profile.
 */
#include "view/postprocessing/updatable_profile.h"

#include <algorithm>

#include "engine/core/time.h"

namespace view {

using engine::PostProcessProfile;

namespace {

// Does not clamp t: the public entry point below does that once for all fields.
float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
// Whole-number settings blend as floats and are cut towards zero.
int lerp(int a, int b, float t) {
    // From 4 to 9, a rate of 0.5 gives 6.5 and so 6, and 0.99 still gives 8; when counting up, the
    // end value appears only once the rate reaches it.
    return static_cast<int>(lerp(static_cast<float>(a), static_cast<float>(b), t));
}
engine::Color lerp(const engine::Color& a, const engine::Color& b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

// Starts the working model from the old one, on exactly when the future one is, and lets
// `blend` set the blended fields; models off in both stay untouched.
template <class Model, class Blend>
void blendModel(const Model& from, const Model& to, Model& out, Blend blend) {
    // Needs only one side on. A model that is off in the old profile but on in the future one
    // still starts from the old profile's stored values.
    if (!from.enabled && !to.enabled) return;
    // The full copy comes first because `blend` sets only some fields; the others keep the old
    // profile's values for the whole blend.
    out = from;
    // The switch is not gradual: a model that the future profile turns off is already off after
    // the first call, whatever the rate.
    out.enabled = to.enabled;
    blend(from, to, out);
}

}  // namespace

// `out` must be a different object from `from` and `to`. If it were `from`, each call would blend
// an already blended value and the result would depend on the number of frames.
void lerpProfileModels(const PostProcessProfile& from, const PostProcessProfile& to, float rate,
                       PostProcessProfile& out) {
    // A rate outside the range would push settings past either endpoint, for example 1.5 between 2
    // and 4 would give 5.
    const float t = std::clamp(rate, 0.0f, 1.0f);
    blendModel(from.ambientOcclusion, to.ambientOcclusion, out.ambientOcclusion,
               [t](auto& a, auto& b, auto& o) {
                   o.intensity = lerp(a.intensity, b.intensity, t);
                   o.radius = lerp(a.radius, b.radius, t);
               });
    blendModel(from.screenSpaceReflection, to.screenSpaceReflection, out.screenSpaceReflection,
               [t](auto& a, auto& b, auto& o) {
                   o.maxDistance = lerp(a.maxDistance, b.maxDistance, t);
                   o.iterationCount = lerp(a.iterationCount, b.iterationCount, t);
                   o.stepSize = lerp(a.stepSize, b.stepSize, t);
                   o.widthModifier = lerp(a.widthModifier, b.widthModifier, t);
                   o.reflectionBlur = lerp(a.reflectionBlur, b.reflectionBlur, t);
                   o.reflectionMultiplier = lerp(a.reflectionMultiplier, b.reflectionMultiplier, t);
                   o.fadeDistance = lerp(a.fadeDistance, b.fadeDistance, t);
                   o.fresnelFade = lerp(a.fresnelFade, b.fresnelFade, t);
                   o.fresnelFadePower = lerp(a.fresnelFadePower, b.fresnelFadePower, t);
                   o.screenEdgeMaskIntensity =
                       lerp(a.screenEdgeMaskIntensity, b.screenEdgeMaskIntensity, t);
               });
    blendModel(from.depthOfField, to.depthOfField, out.depthOfField,
               [t](auto& a, auto& b, auto& o) {
                   o.focusDistance = lerp(a.focusDistance, b.focusDistance, t);
                   o.aperture = lerp(a.aperture, b.aperture, t);
                   o.focalLength = lerp(a.focalLength, b.focalLength, t);
               });
    blendModel(from.motionBlur, to.motionBlur, out.motionBlur, [t](auto& a, auto& b, auto& o) {
        o.shutterAngle = lerp(a.shutterAngle, b.shutterAngle, t);
        o.sampleCount = lerp(a.sampleCount, b.sampleCount, t);
        o.frameBlending = lerp(a.frameBlending, b.frameBlending, t);
    });
    blendModel(from.eyeAdaptation, to.eyeAdaptation, out.eyeAdaptation,
               [t](auto& a, auto& b, auto& o) {
                   o.lowPercent = lerp(a.lowPercent, b.lowPercent, t);
                   o.highPercent = lerp(a.highPercent, b.highPercent, t);
                   o.minLuminance = lerp(a.minLuminance, b.minLuminance, t);
                   o.maxLuminance = lerp(a.maxLuminance, b.maxLuminance, t);
                   o.speedUp = lerp(a.speedUp, b.speedUp, t);
                   o.speedDown = lerp(a.speedDown, b.speedDown, t);
                   o.logMin = lerp(a.logMin, b.logMin, t);
                   o.logMax = lerp(a.logMax, b.logMax, t);
               });
    blendModel(from.colorGrading, to.colorGrading, out.colorGrading,
               [t](auto& a, auto& b, auto& o) {
                   o.neutralBlackIn = lerp(a.neutralBlackIn, b.neutralBlackIn, t);
                   o.neutralWhiteIn = lerp(a.neutralWhiteIn, b.neutralWhiteIn, t);
                   o.neutralBlackOut = lerp(a.neutralBlackOut, b.neutralBlackOut, t);
                   o.neutralWhiteOut = lerp(a.neutralWhiteOut, b.neutralWhiteOut, t);
                   o.neutralWhiteLevel = lerp(a.neutralWhiteLevel, b.neutralWhiteLevel, t);
                   o.neutralWhiteClip = lerp(a.neutralWhiteClip, b.neutralWhiteClip, t);
                   o.postExposure = lerp(a.postExposure, b.postExposure, t);
                   o.temperature = lerp(a.temperature, b.temperature, t);
                   o.tint = lerp(a.tint, b.tint, t);
                   o.hueShift = lerp(a.hueShift, b.hueShift, t);
                   o.saturation = lerp(a.saturation, b.saturation, t);
                   o.contrast = lerp(a.contrast, b.contrast, t);
                   o.logSlope = lerp(a.logSlope, b.logSlope, t);
                   o.logPower = lerp(a.logPower, b.logPower, t);
                   o.logOffset = lerp(a.logOffset, b.logOffset, t);
                   o.linearLift = lerp(a.linearLift, b.linearLift, t);
                   o.linearGamma = lerp(a.linearGamma, b.linearGamma, t);
                   o.linearGain = lerp(a.linearGain, b.linearGain, t);
               });
    blendModel(from.userLut, to.userLut, out.userLut, [t](auto& a, auto& b, auto& o) {
        o.contribution = lerp(a.contribution, b.contribution, t);
    });
    blendModel(from.chromaticAberration, to.chromaticAberration, out.chromaticAberration,
               [t](auto& a, auto& b, auto& o) { o.intensity = lerp(a.intensity, b.intensity, t); });
    blendModel(from.grain, to.grain, out.grain, [t](auto& a, auto& b, auto& o) {
        o.intensity = lerp(a.intensity, b.intensity, t);
        o.size = lerp(a.size, b.size, t);
        o.luminanceContribution = lerp(a.luminanceContribution, b.luminanceContribution, t);
    });
    blendModel(from.vignette, to.vignette, out.vignette, [t](auto& a, auto& b, auto& o) {
        o.color = lerp(a.color, b.color, t);
        o.centerX = lerp(a.centerX, b.centerX, t);
        o.centerY = lerp(a.centerY, b.centerY, t);
        o.intensity = lerp(a.intensity, b.intensity, t);
        o.smoothness = lerp(a.smoothness, b.smoothness, t);
        o.roundness = lerp(a.roundness, b.roundness, t);
    });
}

// The future profile is stored before the check, but without a camera profile the old and working
// profiles are not set here, so on a new component ready() stays false and updates change nothing.
void UpdatableProfile::InitProfiles(engine::PostProcessingBehaviour* target,
                                    std::shared_ptr<PostProcessProfile> desiredState) {
    behaviour = target;
    futureProfile = std::move(desiredState);
    if (!target || !target->profile) return;
    // This is whatever the camera shows now, which can be the working copy of an earlier blend;
    // the new blend then continues from that look.
    oldProfile = target->profile;
    // The blend writes into a copy because the profile is held by shared pointer, and other
    // holders must not see it change.
    transitionProfile = std::make_shared<PostProcessProfile>(*oldProfile);
    transitionProfile->name = "Transition Profile";
    target->profile = transitionProfile;
}

bool UpdatableProfile::ready() const {
    return behaviour && oldProfile && transitionProfile && futureProfile;
}

void UpdatableProfile::LerpProfiles(float rate) {
    if (!ready()) return;
    lerpProfileModels(*oldProfile, *futureProfile, rate, *transitionProfile);
}

void UpdatableProfile::StopLerping() {
    // Removes this component only and leaves the camera's profile as it is, so a caller that wants
    // the target shown has to install it first.
    engine::destroy(this);
}

void TimeUpdatableProfile::LerpOverTimeTo(engine::PostProcessingBehaviour* target,
                                          std::shared_ptr<PostProcessProfile> desiredState,
                                          float totalTime) {
    InitProfiles(target, std::move(desiredState));
    timeLerp.rate = 0;
    timeLerp.totalTime = totalTime;
}

// Adds each frame's share of the total time to the rate. With a total of 2 seconds and frames of
// 0.5, the rates are 0.25, 0.5 and 0.75, and the fourth update hands over.
void TimeUpdatableProfile::update() {
    if (!ready()) return;
    // A zero or negative time hands over the target at once.
    timeLerp.rate =
        timeLerp.totalTime > 0 ? timeLerp.rate + engine::Time::deltaTime() / timeLerp.totalTime : 1;
    if (timeLerp.rate < 1) {
        LerpProfiles(timeLerp.rate);
        return;
    }
    // The camera now holds the future profile itself, no longer a copy, so later changes to that
    // shared object show on it.
    behaviour->profile = futureProfile;
    StopLerping();
}

void RangeUpdatableProfile::LerpOverDistTo(engine::PostProcessingBehaviour* target,
                                           std::shared_ptr<PostProcessProfile> desiredState,
                                           engine::Vec3 destination, float minRange,
                                           float maxRange) {
    InitProfiles(target, std::move(desiredState));
    // The destination is stored as a point, so the blend does not follow an object that moves
    // after the start.
    rangeLerp = {destination, minRange, maxRange};
}

// Takes the rate from the current distance alone and keeps no progress, so moving away turns the
// blend back. With an outer range of 8, a distance of 6 gives 0.25 and a distance of 2 gives 0.75.
void RangeUpdatableProfile::update() {
    if (!ready()) return;
    const float d = engine::Vec3::distance(transform().position(), rangeLerp.destination);
    // Both limits still blend when met exactly. The check for a positive outer range also protects
    // the division below.
    if (d < rangeLerp.minRange || d > rangeLerp.maxRange || rangeLerp.maxRange <= 0) {
        StopLerping();
        return;
    }
    LerpProfiles(1 - d / rangeLerp.maxRange);
}

}  // namespace view
