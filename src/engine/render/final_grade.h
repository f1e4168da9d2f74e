#pragma once

#include "engine/core/color.h"

namespace engine {
struct PostProcessProfile;
}

namespace engine::render {

// What the world's last pass does to the picture: a colour scale (exposure, white balance and
// gain) and a vignette darkening the edges towards a colour. The default changes nothing.
struct FinalGrade {
    Color scale = Color::white();
    bool vignette = false;
    Color vignetteColor{0, 0, 0, 1};
    float vignetteIntensity = 0, vignetteSmoothness = 0, vignetteRoundness = 1;
    float vignetteCenterX = 0.5f, vignetteCenterY = 0.5f;
};

// The grade of a camera's profile; none or models switched off give the default.
FinalGrade finalGradeOf(const PostProcessProfile* profile);

// A colour as the grade scales it, clamped to 0..1 (alpha kept).
Color graded(const Color& color, const FinalGrade& grade);

// How much of the picture the vignette keeps at (u, v) in 0..1 across the target: 1 at its
// centre, less towards the edges.
float vignetteKept(const FinalGrade& grade, float u, float v);

}  // namespace engine::render
