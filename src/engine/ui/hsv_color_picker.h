#pragma once

// A hue-saturation-value colour control: a box whose horizontal position is the saturation and
// vertical position the value, and a hue slider. It reports every colour the player or code
// moves it to, but not a colour it is set to.

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class Graphic;
class Image;
class RectTransform;
class Slider;

// Hue, saturation and value, each 0..1.
struct Hsv {
    float h = 0, s = 0, v = 0;
};
Hsv rgbToHsv(const Color& color);
Color hsvToRgb(const Hsv& hsv, float alpha = 1);

class HsvColorPicker : public Component {
  public:
    UIEvent<Color> onValueChanged;
    // Tinted with the pure hue; the handle moves over it.
    Ref<Graphic> box;
    Ref<RectTransform> boxHandle;
    Ref<Slider> hueSlider;
    // Shows the current colour.
    Ref<Graphic> preview;
    // Laid over the box: white where the saturation is low, black where the value is.
    Ref<Image> whites, blacks;
    // The hue slider's strip of every hue, in the slider's direction.
    Ref<Image> hueStrip;

    Color color() const { return hsvToRgb(hsv_, alpha_); }
    // Sets the colour without reporting it.
    void setColor(const Color& color);
    // Saturation (x) and value (y) of the box, each 0..1.
    Vec2 boxPosition() const { return {hsv_.s, hsv_.v}; }
    // Moves the handle there (kept within the box) and reports the colour.
    void moveBoxHandle(Vec2 position);
    float hue() const { return hsv_.h; }
    // Sets the hue (kept within 0..1) and reports the colour.
    void setHue(float hue);

    // The box and slider answer the pointer from now on.
    void start() override;

  private:
    friend class HsvColorBox;
    void paintGradients();
    void report();
    void updateVisuals();
    Hsv hsv_;
    float alpha_ = 1;
    bool listening_ = false;
};

// The saturation-value box's pointer area: a press or a drag moves the picker's handle.
class HsvColorBox : public Component, public PointerDownHandler, public DragHandler {
  public:
    void onPointerDown(PointerEventData& data) override;
    void onDrag(PointerEventData& data) override;

  private:
    void moveTo(Vec2 pixel);
};

}  // namespace engine::ui
