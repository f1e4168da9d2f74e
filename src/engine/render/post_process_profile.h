/*
 * Plain settings for a camera's post-processing effects, grouped in one profile that a component
 * points to. Each model has an `enabled` flag that starts false, so a default-constructed profile
 * switches no effect on, though its other fields already hold starting values. Nothing here
 * checks, clamps or combines the values, so readers get them just as they were written. The
 * component refers to its profile through a shared pointer, so one profile can serve several
 * components at once.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/core/object.h"

namespace engine {

// The effect models of a camera's post-processing stack, each switched on by its own flag.
// Counts are whole numbers; the rest are floats and colours.
struct AmbientOcclusionModel {
    bool enabled = false;
    float intensity = 1, radius = 0.3f;
    int sampleCount = 10, downsampling = 1;
    bool forceForwardCompatibility = false, ambientOnly = false, highPrecision = false;
};

struct ScreenSpaceReflectionModel {
    bool enabled = false;
    float maxDistance = 100;
    int iterationCount = 256, stepSize = 3;
    float widthModifier = 0.5f, reflectionBlur = 1, reflectionMultiplier = 1, fadeDistance = 100;
    float fresnelFade = 1, fresnelFadePower = 1, screenEdgeMaskIntensity = 0.9f;
    int blendType = 0, reflectionQuality = 2;
    bool reflectBackfaces = false;
};

struct DepthOfFieldModel {
    bool enabled = false;
    float focusDistance = 10, aperture = 5.6f, focalLength = 50;
    bool useCameraFov = false;
    int kernelSize = 1;
};

struct MotionBlurModel {
    bool enabled = false;
    float shutterAngle = 270;
    int sampleCount = 10;
    float frameBlending = 0;
};

struct EyeAdaptationModel {
    bool enabled = false;
    float lowPercent = 45, highPercent = 95, minLuminance = -5, maxLuminance = 1;
    float speedUp = 2, speedDown = 1;
    int logMin = -8, logMax = 4;
    float keyValue = 0.25f;
    bool dynamicKeyValue = true;
    int adaptationType = 0;
};

struct ColorGradingModel {
    bool enabled = false;
    // Neutral tonemapper.
    float neutralBlackIn = 0.02f, neutralWhiteIn = 10, neutralBlackOut = 0, neutralWhiteOut = 10;
    float neutralWhiteLevel = 5.3f, neutralWhiteClip = 10;
    // Basic settings; exposure in stops, temperature and tint from -100 to 100.
    float postExposure = 0, temperature = 0, tint = 0, hueShift = 0, saturation = 1, contrast = 1;
    // Colour wheels.
    Color logSlope = Color::white(), logPower = Color::white(), logOffset = Color::white();
    // Lift is the one wheel that starts at zero in all four components; the others, log offset
    // included, start at white.
    Color linearLift{0, 0, 0, 0}, linearGamma = Color::white(), linearGain = Color::white();
    int tonemapper = 0, colorWheelsMode = 0;
    // Taken as rows of weights on red, green and blue, the defaults form an identity matrix: (0.2,
    // 0.5, 0.7) comes out unchanged. Alpha starts at 0 in all three.
    Color channelMixerRed{1, 0, 0, 0}, channelMixerGreen{0, 1, 0, 0}, channelMixerBlue{0, 0, 1, 0};
    std::string curves;
};

struct UserLutModel {
    bool enabled = false;
    float contribution = 1;
    std::string lut;
};

struct ChromaticAberrationModel {
    bool enabled = false;
    float intensity = 0.1f;
    std::string spectralTexture;
};

struct GrainModel {
    bool enabled = false;
    float intensity = 0.5f, size = 1, luminanceContribution = 0.8f;
    bool colored = true;
};

struct VignetteModel {
    bool enabled = false;
    Color color{0, 0, 0, 1};
    float centerX = 0.5f, centerY = 0.5f;
    float intensity = 0.45f, smoothness = 0.2f, roundness = 1;
    int mode = 0;
    std::string mask;
    float opacity = 1;
    bool rounded = false;
};

struct BloomModel {
    bool enabled = false;
    float intensity = 0.5f, threshold = 1.1f, softKnee = 0.5f, radius = 4;
};

struct DitheringModel {
    bool enabled = false;
};

// The models are held by value, so copying a profile gives a second set of settings that can be
// changed without touching the first.
struct PostProcessProfile {
    std::string name;
    AmbientOcclusionModel ambientOcclusion;
    ScreenSpaceReflectionModel screenSpaceReflection;
    DepthOfFieldModel depthOfField;
    MotionBlurModel motionBlur;
    EyeAdaptationModel eyeAdaptation;
    ColorGradingModel colorGrading;
    UserLutModel userLut;
    ChromaticAberrationModel chromaticAberration;
    GrainModel grain;
    VignetteModel vignette;
    BloomModel bloom;
    DitheringModel dithering;
};

// The camera's post-processing stack: the profile it renders with, shared unless replaced.
class PostProcessingBehaviour : public Component {
  public:
    // Null until one is assigned, so test it before reading. A change made through it reaches each
    // holder of the same profile; to alter one camera alone, point this at a copy.
    std::shared_ptr<PostProcessProfile> profile;
};

}  // namespace engine
