/*
 * Makes a slider part display-only by appending a binding that sets its range and turns
 * interaction off, and that fails without a Slider component.
 */
#include "ui/layouts/framework/display_bars.h"

namespace layout {

toolkit::Node displayBar(toolkit::Node slider, float minValue, float maxValue) {
    slider.bindings.push_back([minValue, maxValue](engine::GameObject& object) {
        auto* bar = object.getComponent<engine::ui::Slider>();
        if (!bar) return false;
        bar->setRange(minValue, maxValue);
        bar->setInteractable(false);
        return true;
    });
    return slider;
}

}  // namespace layout
