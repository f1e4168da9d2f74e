/*
 * Looks up the skinned mesh on its own object at start, then each frame hands it and the stored
 * values to the shared slider column.
 */
#include "debug/tools/blend_shape_slider.h"

#include "debug/tools/debug_sliders.h"
#include "engine/world/skinned_mesh_renderer.h"

namespace debug {

void BlendShapeSlider::start() {
    mesh_ = engine::Ref<engine::SkinnedMeshRenderer>(
        gameObject().getComponent<engine::SkinnedMeshRenderer>());
}

void BlendShapeSlider::update() {
    sliderColumn(static_cast<float>(offsetBotones) + kColumnX, sliderValues, mesh_.get());
}

}  // namespace debug
