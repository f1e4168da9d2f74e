/*
 * Fills widget parts that may be absent and looks up interface colours by key; lerpColor reads
 * both end colours through interfaceColor on each call and keeps none of its own.
 */
#include "ui/framework/widgets/widget_icons.h"

#include <algorithm>

#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "ui/framework/interface_colors.h"
#include "ui/framework/resource_sprite.h"

namespace widgets {

void setIcon(engine::ui::Image* image, const std::string& path) {
    if (image) image->sprite = ui::namedSprite(path);
}

// The screen manager reads the same table; the widgets also fill without one.
engine::Color interfaceColor(const std::string& key) {
    return ui::ColorHolderAsset::interfaceColors()->GetColor(key);
}

engine::Color lerpColor(float value) {
    engine::Color negative = interfaceColor("negative_result");
    engine::Color positive = interfaceColor("positive_result");
    // The clamp holds the result between the two end colours: 25 gives t = 0.25, a quarter of the
    // way to positive, while -20 and 150 give the plain negative and positive colours.
    float t = std::clamp(value / 100.0f, 0.0f, 1.0f);
    auto mix = [t](float from, float to) { return from + (to - from) * t; };
    return {mix(negative.r, positive.r), mix(negative.g, positive.g), mix(negative.b, positive.b),
            mix(negative.a, positive.a)};
}

void setLabel(engine::ui::Text* label, std::string_view text) {
    if (label) label->setText(std::string(text));
}

}  // namespace widgets
