#pragma once

#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"

namespace ui {

// A value and its change: a gain shows beyond the base in the positive colour, a loss beyond the
// shortened base in the negative one.
class UICEOCommonStatsBar : public engine::Component {
  public:
    engine::Ref<engine::ui::Slider> baseSlider;
    engine::Ref<engine::ui::Slider> prevSlider;
    // The fill of `prevSlider`.
    engine::Ref<engine::ui::Image> prevImage;

    // `forceRed` shows the change in the negative colour whatever its sign.
    void Init(float baseAmount, float change, bool forceRed);
};

}  // namespace ui
