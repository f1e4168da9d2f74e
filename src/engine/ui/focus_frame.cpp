/*
 * Finds the control whose keyboard or pad focus should be visible, works out where its frame
 * belongs among the placed graphics, and draws that frame as two nested bands. The place must come
 * from the same layout as the list being drawn, since it holds an index into the placed graphics.
 */
#include "engine/ui/focus_frame.h"

#include <algorithm>
#include <optional>

#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

namespace {

// The light band lies inside the dark one, so one of them stands out on either a bright or a dark
// background.
constexpr Color kLightBand{1.0f, 0.84f, 0.29f, 1};
constexpr Color kDarkBand{0.04f, 0.04f, 0.07f, 1};
constexpr float kBandPixels = 2;

bool within(const GameObject& object, const GameObject& root) {
    return &object == &root || object.transform().isChildOf(root.transform());
}

// The smallest rectangle holding both: (0, 0, 10, 10) and (5, 5, 20, 10) give (0, 0, 25, 15).
Rect unite(const Rect& a, const Rect& b) {
    const float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const float right = std::max(a.x + a.width, b.x + b.width);
    const float bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

// Four quads of a band `width` thick just outside `rect`.
void addBand(render::DrawList& list, const Rect& rect, float width, Color color,
             const render::Clip& clip) {
    const float left = rect.x - width, top = rect.y - width;
    const float wide = rect.width + 2 * width;
    // Top and bottom take the corners and the sides only the height between, so no pixel is
    // covered twice. Around 100 by 20 with width 2 that is two strips of 104 by 2 and two of 2 by
    // 20.
    const Rect sides[] = {
        {left, top, wide, width},
        {left, rect.y + rect.height, wide, width},
        {left, rect.y, width, rect.height},
        {rect.x + rect.width, rect.y, width, rect.height},
    };
    for (const Rect& side : sides) {
        render::Quad quad;
        quad.rect = {side.x, side.y, side.width, side.height};
        quad.color = color;
        quad.clip = clip;
        list.commands.emplace_back(std::move(quad));
    }
}

}  // namespace

const Selectable* shownFocus() {
    const EventSystem* system = EventSystem::current();
    if (!system || !system->focusShown()) return nullptr;
    GameObject* selected = system->currentSelectedGameObject();
    const Selectable* focused = selected ? selected->getComponent<Selectable>() : nullptr;
    if (!focused || !focused->showsFocusFrame || !focused->takesFocus()) return nullptr;
    return focused;
}

std::optional<FocusFramePlace> focusFramePlace(const Selectable& focused,
                                               const std::vector<PlacedGraphic>& placed) {
    const GameObject& root = focused.gameObject();
    std::optional<FocusFramePlace> place;
    std::optional<PlacedGraphic> target;
    for (size_t i = 0; i < placed.size(); ++i) {
        const PlacedGraphic& part = placed[i];
        // Fully transparent parts neither widen the frame nor anchor it; when no visible part
        // remains, the result is empty.
        if (part.alpha <= 0 || !within(part.graphic->gameObject(), root)) continue;
        if (!place)
            place = FocusFramePlace{i, part.rect, part.scale, part.clip};
        else
            place->rect = unite(place->rect, part.rect);
        // Ends as the index of the control's last visible part in drawing order, even when the
        // rectangle is taken from the target graphic.
        place->after = i;
        if (part.graphic == focused.targetGraphic.get()) target = part;
    }
    // A visible target graphic sets the frame alone, so children reaching past it do not widen it.
    // Without one, the union of the parts stays, with the scale and clip of the first.
    if (place && target) {
        place->rect = target->rect;
        place->scale = target->scale;
        place->clip = target->clip;
    }
    return place;
}

void addFocusFrame(render::DrawList& list, const FocusFramePlace& place) {
    // Grows with the canvas scale but never drops below 2 pixels: scale 1.5 gives 3, scale 0.5
    // still gives 2.
    const float band = std::max(kBandPixels, kBandPixels * place.scale);
    addBand(list, place.rect, band, kLightBand, place.clip);
    const Rect outer{place.rect.x - band, place.rect.y - band, place.rect.width + 2 * band,
                     place.rect.height + 2 * band};
    addBand(list, outer, band, kDarkBand, place.clip);
}

}  // namespace engine::ui
