#include "engine/ui/immediate_gui.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"

namespace engine {

void ImmediateGui::startFrameIfNew() {
    const int64_t now = Time::frameCount();
    if (now == frame_) return;
    frame_ = now;
    buttons_.clear();
    sliders_.clear();
    pressTaken_ = false;
}

bool ImmediateGui::Button(const render::Rect& rect, const std::string& label) {
    startFrameIfNew();
    buttons_.push_back({rect, label});
    if (pressTaken_ || !Input::getMouseButtonDown(0)) return false;
    const Vec2 at = Input::mousePosition();
    const bool inside = at.x >= rect.x && at.x < rect.x + rect.width && at.y >= rect.y &&
                        at.y < rect.y + rect.height;
    if (inside) pressTaken_ = true;
    return inside;
}

float ImmediateGui::HorizontalSlider(const render::Rect& rect, float value, float least,
                                     float most) {
    startFrameIfNew();
    if (Input::getMouseButton(0) && rect.width > 0) {
        const Vec2 at = Input::mousePosition();
        if (at.x >= rect.x && at.x < rect.x + rect.width && at.y >= rect.y &&
            at.y < rect.y + rect.height)
            value = least + (most - least) * std::clamp((at.x - rect.x) / rect.width, 0.0f, 1.0f);
    }
    sliders_.push_back({rect, value});
    return value;
}

const std::vector<ImmediateGui::DrawnSlider>& ImmediateGui::sliders() {
    startFrameIfNew();
    return sliders_;
}

const std::vector<ImmediateGui::DrawnButton>& ImmediateGui::buttons() {
    startFrameIfNew();
    return buttons_;
}

void ImmediateGui::reset() {
    buttons_.clear();
    sliders_.clear();
    frame_ = -1;
    pressTaken_ = false;
}

}  // namespace engine
