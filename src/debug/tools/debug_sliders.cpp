/*
 * Draws one slider per value and writes the results back to the caller's span, then to the mesh.
 */
#include "debug/tools/debug_sliders.h"

#include "engine/ui/immediate_gui.h"
#include "engine/world/skinned_mesh_renderer.h"

namespace debug {

void sliderColumn(float x, std::span<float> values, engine::SkinnedMeshRenderer* mesh) {
    const int shapes = mesh ? mesh->blendShapeCount() : 0;
    for (size_t i = 0; i < values.size(); ++i) {
        // Row 0 sits at y 25 and row 3 at 100.
        const float y = 25.0f + 25.0f * static_cast<float>(i);
        values[i] = engine::ImmediateGui::HorizontalSlider({x, y, 100, 30}, values[i], 0, 100);
        // Without a mesh the shape count is 0, so the pointer is never used.
        if (static_cast<int>(i) < shapes) mesh->setBlendShapeWeight(static_cast<int>(i), values[i]);
    }
}

}  // namespace debug
