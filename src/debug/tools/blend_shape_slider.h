#pragma once

// A developer overlay: one column of 22 sliders, each setting a blend-shape weight of the
// skinned mesh on the same object.

#include <array>

#include "engine/core/object.h"

namespace engine {
class SkinnedMeshRenderer;
}  // namespace engine

namespace debug {

class BlendShapeSlider : public engine::Component {
  public:
    static constexpr int kSliders = 22;
    static constexpr float kColumnX = 925;

    int offsetBotones = 0;
    std::array<float, kSliders> sliderValues{};

    void start() override;
    void update() override;

  private:
    engine::Ref<engine::SkinnedMeshRenderer> mesh_;
};

}  // namespace debug
