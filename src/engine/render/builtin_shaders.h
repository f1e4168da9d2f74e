#pragma once

// The shaders of the canvas pass and of the vignette, shared by the renderer and by the
// benchmarks' bare programs so both draw with the same programs.
namespace engine::render {

// Canvas quads: position in pixels, uv, tint and a texture slot (0 is a solid colour).
inline constexpr const char* kCanvasVertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 tint;
layout(location = 3) in float slot;
uniform vec2 targetSize;
out vec2 fragmentUv;
out vec4 fragmentTint;
flat out int fragmentSlot;
void main() {
    fragmentUv = uv;
    fragmentTint = tint;
    fragmentSlot = int(slot + 0.5);
    gl_Position = vec4(position.x / targetSize.x * 2.0 - 1.0,
                       1.0 - position.y / targetSize.y * 2.0, 0.0, 1.0);
}
)";

inline constexpr const char* kCanvasFragmentShader = R"(#version 330 core
in vec2 fragmentUv;
in vec4 fragmentTint;
flat in int fragmentSlot;
// The draw's texture, and the part of its allocation the image fills. A software rasteriser
// runs every branch of a choice among samplers for every pixel, so each draw samples one.
uniform sampler2D image;
uniform vec2 uvScale;
out vec4 colour;
// Slot 0 is a solid colour; any other slot is textured.
void main() {
    vec4 texel = texture(image, clamp(fragmentUv, 0.0, 1.0) * uvScale);
    colour = (fragmentSlot > 0 ? texel : vec4(1.0)) * fragmentTint;
}
)";

// The vignette over the finished world: one triangle covering the target, blended so the
// picture keeps `kept` of itself and takes the rest from the vignette's colour.
inline constexpr const char* kVignetteVertexShader = R"(#version 330 core
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kVignetteFragmentShader = R"(#version 330 core
uniform vec2 targetSize;
uniform vec3 vignetteColor;
uniform vec2 center;
uniform float intensity;
uniform float smoothness;
uniform float roundness;
out vec4 colour;
void main() {
    vec2 at = gl_FragCoord.xy / targetSize;
    float shape = (1.0 - roundness) * 6.0 + roundness;
    vec2 d = pow(clamp(abs(at - center) * intensity, 0.0, 1.0), vec2(shape));
    float kept = pow(clamp(1.0 - dot(d, d), 0.0, 1.0), smoothness * 5.0);
    colour = vec4(vignetteColor * (1.0 - kept), kept);
}
)";

}  // namespace engine::render
