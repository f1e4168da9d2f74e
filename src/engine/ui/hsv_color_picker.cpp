/*
 * Converts between RGB and hue-saturation-value and runs a colour picker on top of that. The
 * picker's state is HSV plus alpha, and the RGB colour is derived from it on demand. Pointer input
 * on the box goes through HsvColorBox::moveTo to moveBoxHandle, and the slider's listener goes to
 * setHue; both end in report, which redraws the controls and then tells the listeners. setColor
 * redraws without telling them. Until start has run, the picker does not hear the slider and has
 * no gradients.
 */
#include "engine/ui/hsv_color_picker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

namespace engine::ui {

namespace {

float unit(float x) {
    return std::clamp(x, 0.0f, 1.0f);
}

constexpr int kGradientSteps = 64;

std::uint8_t byteOf(float x) {
    return static_cast<std::uint8_t>(std::lround(unit(x) * 255));
}

// A strip of `kGradientSteps` pixels along x or y, each coloured by its place (0..1).
std::shared_ptr<const Sprite> strip(const char* name, bool alongY, Color (*colorAt)(float)) {
    auto texture = std::make_shared<Texture>();
    std::vector<std::uint8_t> pixels;
    pixels.reserve(kGradientSteps * 4);
    for (int i = 0; i < kGradientSteps; ++i) {
        // Dividing by one less than the step count puts exactly 0 on the first pixel and 1 on the
        // last.
        const Color c = colorAt(static_cast<float>(i) / (kGradientSteps - 1));
        pixels.insert(pixels.end(), {byteOf(c.r), byteOf(c.g), byteOf(c.b), byteOf(c.a)});
    }
    texture->assign(alongY ? 1 : kGradientSteps, alongY ? kGradientSteps : 1, std::move(pixels));
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->texture = std::move(texture);
    return sprite;
}

// White fading out to the right, where the saturation is full.
const std::shared_ptr<const Sprite>& whitesSprite() {
    // Built on the first call and shared by all pickers from then on.
    static const auto sprite = strip("HSV Whites", false, [](float x) {
        return Color{1, 1, 1, 1 - x};
    });
    return sprite;
}

// Black growing towards the bottom, where the value is none.
const std::shared_ptr<const Sprite>& blacksSprite() {
    static const auto sprite = strip("HSV Blacks", true, [](float y) { return Color{0, 0, 0, y}; });
    return sprite;
}

Color hueAt(float at) {
    return hsvToRgb({std::min(at, 0.999f), 1, 1});
}

const std::shared_ptr<const Sprite>& hueSprite(bool alongY) {
    static const auto across = strip("HSV Hues", false, hueAt);
    static const auto down = strip("HSV Hues Down", true, hueAt);
    return alongY ? down : across;
}

}  // namespace

Hsv rgbToHsv(const Color& color) {
    float r = unit(color.r), g = unit(color.g), b = unit(color.b);
    float high = std::max({r, g, b});
    float low = std::min({r, g, b});
    float range = high - low;
    Hsv out;
    out.v = high;
    out.s = high > 0 ? range / high : 0;
    // Greys and black keep a hue of 0, and the divisions by range below are never reached with
    // zero.
    if (range <= 0) return out;
    float h;
    if (high == r)
        h = (g - b) / range;
    else if (high == g)
        h = 2 + (b - r) / range;
    else
        h = 4 + (r - g) / range;
    h /= 6;
    // Reds that lean towards blue come out negative: (1, 0, 0.5) gives -0.5 / 6, about -0.083,
    // which wraps to about 0.917.
    out.h = h < 0 ? h + 1 : h;
    return out;
}

Color hsvToRgb(const Hsv& hsv, float alpha) {
    // Hue 0.25 becomes 1.5, which is sector 1 with f 0.5. With s and v at 1, p is 0 and q is 0.5,
    // so the result is (0.5, 1, 0).
    float h = unit(hsv.h) * 6, s = unit(hsv.s), v = unit(hsv.v);
    // Hue 1 is the same red as hue 0. Left at 6 it would fall into the default case with f 0 and
    // come out magenta.
    if (h >= 6) h = 0;
    int sector = static_cast<int>(std::floor(h));
    float f = h - static_cast<float>(sector);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0:
            return {v, t, p, alpha};
        case 1:
            return {q, v, p, alpha};
        case 2:
            return {p, v, t, alpha};
        case 3:
            return {p, q, v, alpha};
        case 4:
            return {t, p, v, alpha};
        default:
            return {v, p, q, alpha};
    }
}

void HsvColorPicker::setColor(const Color& color) {
    Hsv next = rgbToHsv(color);
    // A grey has no hue of its own: the slider keeps the one it shows.
    if (next.s <= 0) next.h = hsv_.h;
    hsv_ = next;
    alpha_ = color.a;
    updateVisuals();
}

void HsvColorPicker::moveBoxHandle(Vec2 position) {
    hsv_.s = unit(position.x);
    hsv_.v = unit(position.y);
    report();
}

void HsvColorPicker::setHue(float hue) {
    hsv_.h = unit(hue);
    report();
}

void HsvColorPicker::paintGradients() {
    // The gradients stretch over the box and the strip.
    if (whites) {
        whites->sprite = whitesSprite();
        whites->preserveAspect = false;
    }
    if (blacks) {
        blacks->sprite = blacksSprite();
        blacks->preserveAspect = false;
    }
    Slider* slider = hueSlider.get();
    if (!slider) return;
    const bool down = slider->direction == Slider::Direction::TopToBottom ||
                      slider->direction == Slider::Direction::BottomToTop;
    if (hueStrip) {
        hueStrip->sprite = hueSprite(down);
        hueStrip->preserveAspect = false;
        hueStrip->color = Color::white();
    }
    // The strip shows the hues; a fill would cover it.
    if (slider->fillRect) slider->fillRect->gameObject().setActive(false);
}

void HsvColorPicker::start() {
    // A second call must not add the slider's listener again.
    if (listening_) return;
    listening_ = true;
    paintGradients();
    if (Slider* slider = hueSlider.get()) {
        slider->setRange(0, 1);
        slider->onValueChanged.addListener([this](float value) {
            // A value equal to the stored hue is dropped, so the slider repeating what the picker
            // already holds causes no further report.
            if (value != hsv_.h) setHue(value);
        });
    }
    updateVisuals();
}

// The redraw comes first, so that listeners find the handle, preview and slider already at the new
// colour.
void HsvColorPicker::report() {
    updateVisuals();
    onValueChanged.invoke(color());
}

void HsvColorPicker::updateVisuals() {
    if (Graphic* graphic = box.get()) graphic->color = hsvToRgb({hsv_.h, 1, 1});
    if (Graphic* graphic = preview.get()) graphic->color = color();
    if (RectTransform* handle = boxHandle.get()) {
        // The box's top is the brightest value.
        Vec2 at{hsv_.s, 1 - hsv_.v};
        // Both anchors on one point with no offset put the handle's centre there whatever the size
        // of the box: s 0.25 and v 0.75 give (0.25, 0.25).
        handle->anchorMin = at;
        handle->anchorMax = at;
        handle->pivot = {0.5f, 0.5f};
        handle->anchoredPosition = {0, 0};
    }
    // Set silently, because this also runs for setColor, which must not report.
    if (Slider* slider = hueSlider.get()) slider->setValueWithoutNotify(hsv_.h);
}

void HsvColorBox::onPointerDown(PointerEventData& data) {
    if (data.button == PointerButton::Left) moveTo(data.position);
}

void HsvColorBox::onDrag(PointerEventData& data) {
    if (data.button == PointerButton::Left) moveTo(data.position);
}

// Turns a screen pixel into fractions of the box, with y flipped because the top is the brightest.
// In a box at x 100 with width 200, a press at 150 gives saturation 0.25. A drag past the edge
// gives fractions outside 0..1, which moveBoxHandle clamps.
void HsvColorBox::moveTo(Vec2 pixel) {
    HsvColorPicker* picker = gameObject().getComponentInParent<HsvColorPicker>();
    if (!picker) return;
    Rect r = rectTransformOf(gameObject()).pixelRect();
    // A box without area has no fractions to compute; the division below would be by zero.
    if (r.width <= 0 || r.height <= 0) return;
    picker->moveBoxHandle({(pixel.x - r.x) / r.width, 1 - (pixel.y - r.y) / r.height});
}

}  // namespace engine::ui
