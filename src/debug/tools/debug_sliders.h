#pragma once

// A column of immediate-mode sliders, 100 x 30, 25 pixels apart from y 25, each setting one
// blend-shape weight (0 to 100) of a skinned mesh.

#include <span>

namespace engine {
class SkinnedMeshRenderer;
}  // namespace engine

namespace debug {

// Shows `values` (blend shape i in row i) at column `x`; the values the sliders return are kept
// and, when there is a mesh with that shape, applied to it.
void sliderColumn(float x, std::span<float> values, engine::SkinnedMeshRenderer* mesh);

}  // namespace debug
