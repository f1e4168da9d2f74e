/*
 * Turns a post-process profile into the numbers of the final pass and evaluates the same grade for
 * single colours and positions. finalGradeOf limits most settings once, and graded and
 * vignetteKept rely on those limits.
 */
#include "engine/render/final_grade.h"

#include <algorithm>
#include <cmath>

#include "engine/render/post_process_profile.h"

namespace engine::render {

namespace {

// White balance from a temperature of -100 (cold) to 100 (warm): red and blue move apart.
void whiteBalance(float temperature, float& red, float& blue) {
    // Green stays as it is: a temperature of 50 gives red 1.1 and blue 0.9.
    const float t = std::clamp(temperature, -100.0f, 100.0f) / 100;
    red = 1 + 0.2f * t;
    blue = 1 - 0.2f * t;
}

}  // namespace

FinalGrade finalGradeOf(const PostProcessProfile* profile) {
    FinalGrade grade;
    if (!profile) return grade;
    if (const ColorGradingModel& cg = profile->colorGrading; cg.enabled) {
        // Exposure counts in stops: 1 doubles the light, -1 halves it.
        const float exposure = std::exp2(std::clamp(cg.postExposure, -10.0f, 10.0f));
        float red = 1, blue = 1;
        whiteBalance(cg.temperature, red, blue);
        grade.scale = {exposure * red * cg.linearGain.r, exposure * cg.linearGain.g,
                       exposure * blue * cg.linearGain.b, 1};
    }
    if (const VignetteModel& v = profile->vignette; v.enabled && v.intensity > 0) {
        grade.vignette = true;
        grade.vignetteColor = v.color;
        grade.vignetteIntensity = std::clamp(v.intensity, 0.0f, 1.0f);
        // The floor keeps the exponent in vignetteKept above 0; at 0 the power would be 1 and the
        // vignette would vanish.
        grade.vignetteSmoothness = std::clamp(v.smoothness, 0.01f, 1.0f);
        grade.vignetteRoundness = std::clamp(v.roundness, 0.0f, 1.0f);
        grade.vignetteCenterX = v.centerX;
        grade.vignetteCenterY = v.centerY;
    }
    return grade;
}

Color graded(const Color& color, const FinalGrade& grade) {
    auto channel = [](float c, float s) { return std::clamp(c * s, 0.0f, 1.0f); };
    return {channel(color.r, grade.scale.r), channel(color.g, grade.scale.g),
            channel(color.b, grade.scale.b), color.a};
}

float vignetteKept(const FinalGrade& grade, float u, float v) {
    if (!grade.vignette) return 1;
    // The same formula as the pass's shader.
    const float roundness = (1 - grade.vignetteRoundness) * 6 + grade.vignetteRoundness;
    // The exponent runs from 1 at roundness 1 (an ellipse) to 6 at 0 (nearly a box). With centre
    // 0.5, intensity 0.5, roundness 1 and smoothness 0.2, the point (1, 0.5) gives dx 0.25 and dy
    // 0, so 0.9375 is kept.
    const float dx = std::pow(
        std::clamp(std::abs(u - grade.vignetteCenterX) * grade.vignetteIntensity, 0.0f, 1.0f),
        roundness);
    const float dy = std::pow(
        std::clamp(std::abs(v - grade.vignetteCenterY) * grade.vignetteIntensity, 0.0f, 1.0f),
        roundness);
    return std::pow(std::clamp(1 - (dx * dx + dy * dy), 0.0f, 1.0f), grade.vignetteSmoothness * 5);
}

}  // namespace engine::render
