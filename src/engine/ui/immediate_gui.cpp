/*
 * Records the buttons and sliders made during a frame in static lists, answers each call from the
 * current mouse state, and turns the lists into draw commands on request. The first call in a new
 * frame that makes, lists or draws controls clears those of the frame before, so a control must be
 * made again each frame to stay on screen. Drawing covers only what was made earlier in the same
 * frame.
 */
#include "engine/ui/immediate_gui.h"

#include <algorithm>

#include "engine/core/runtime_hooks.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/text_metrics.h"

namespace engine {

namespace {
// Initialising this constant is what registers the reset; nothing reads its value, hence
// maybe_unused.
[[maybe_unused]] const bool kRuntimeHooks =
    runtime_hooks::added(nullptr, [] { ImmediateGui::reset(); });
}  // namespace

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
    // The button is recorded above this test, so it is still drawn when another one has taken the
    // press.
    if (pressTaken_ || !Input::getMouseButtonDown(0)) return false;
    const Vec2 at = Input::mousePosition();
    const bool inside = at.x >= rect.x && at.x < rect.x + rect.width && at.y >= rect.y &&
                        at.y < rect.y + rect.height;
    // Where buttons overlap, the one made first gets the press.
    if (inside) pressTaken_ = true;
    return inside;
}

float ImmediateGui::HorizontalSlider(const render::Rect& rect, float value, float least,
                                     float most) {
    startFrameIfNew();
    if (Input::getMouseButton(0) && rect.width > 0) {
        const Vec2 at = Input::mousePosition();
        // Tested anew each frame: a drag that leaves the rectangle stops changing the value until
        // it comes back in.
        if (at.x >= rect.x && at.x < rect.x + rect.width && at.y >= rect.y &&
            at.y < rect.y + rect.height)
            value = least + (most - least) * std::clamp((at.x - rect.x) / rect.width, 0.0f, 1.0f);
    }
    const float span = most - least;
    // A reversed range works too: least 10, most 0 and value 4 give -6 / -10 = 0.6. Only the
    // fraction is clamped; a value outside the ends is returned as it came.
    const float fraction = span != 0 ? std::clamp((value - least) / span, 0.0f, 1.0f) : 0.0f;
    sliders_.push_back({rect, value, fraction});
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

void ImmediateGui::appendDrawCommands(render::DrawList& list) {
    constexpr float kBorder = 1;
    const render::FontStyle style{14};
    const render::TextMetrics& metrics = render::textMetrics();
    for (const DrawnButton& button : buttons()) {
        const render::Rect& r = button.rect;
        render::Quad frame;
        frame.rect = r;
        frame.color = Color{0.55f, 0.55f, 0.55f, 0.9f};
        list.commands.emplace_back(frame);
        render::Quad face;
        face.rect = {r.x + kBorder, r.y + kBorder, r.width - 2 * kBorder, r.height - 2 * kBorder};
        face.color = Color{0.16f, 0.16f, 0.16f, 0.9f};
        list.commands.emplace_back(face);
        render::TextRun label;
        label.text = button.label;
        label.style = style;
        label.x = r.x + (r.width - metrics.advance(style, button.label)) / 2;
        // The top of the vertically centred line plus the ascent gives the baseline.
        label.baseline = r.y + (r.height - metrics.lineHeight(style)) / 2 + metrics.ascent(style);
        label.clip = {true, r};
        list.commands.emplace_back(label);
    }
    constexpr float kThumbWidth = 8;
    for (const DrawnSlider& slider : sliders()) {
        const render::Rect& r = slider.rect;
        render::Quad track;
        track.rect = {r.x, r.y + r.height / 2 - 2, r.width, 4};
        track.color = Color{0.55f, 0.55f, 0.55f, 0.9f};
        list.commands.emplace_back(track);
        render::Quad thumb;
        // The thumb travels the width less its own: in a slider 108 wide, fraction 0.5 puts it 50
        // from the left, and fraction 1 ends it flush with the right edge.
        thumb.rect = {r.x + slider.fraction * (r.width - kThumbWidth), r.y, kThumbWidth, r.height};
        thumb.color = Color{0.85f, 0.85f, 0.85f, 0.95f};
        list.commands.emplace_back(thumb);
    }
}

void ImmediateGui::reset() {
    buttons_.clear();
    sliders_.clear();
    frame_ = -1;
    pressTaken_ = false;
}

}  // namespace engine
