/*
 * Finds how strongly the focus marks a control by drawing all canvases twice, once with nothing
 * selected and once with the control selected, and comparing the two draw lists. Commands are
 * paired by kind and place, so a pair differing in colour is a recolouring and a command without a
 * partner is an addition. Each difference becomes a luminance ratio, and the greatest one stands
 * for the control. The sweep over the screen takes its controls from the laid-out graphics and
 * measures them one at a time through the shared event system, whose state each measurement puts
 * back.
 */
#include "focus_contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>
#include <variant>

#include "engine/render/draw_list.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "screen_faults.h"

namespace screen_faults {

namespace {

using engine::render::DrawCommand;
using engine::render::DrawList;

constexpr double kEnough = 3.0;
// What shows where nothing is drawn: the frame's clear colour.
constexpr engine::Color kCleared{24 / 255.0f, 26 / 255.0f, 33 / 255.0f, 1};

// Undoes the sRGB curve, since luminance is a weighted sum of linear light. A channel of 0.5 gives
// about 0.214, not 0.5.
double linear(float channel) {
    const double c = std::clamp(channel, 0.0f, 1.0f);
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const engine::Color& c) {
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// Symmetric in its arguments and never below 1. The 0.05 keeps black from dividing by zero: white
// against black is 1.05 / 0.05 = 21.
double contrast(const engine::Color& a, const engine::Color& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Treats the lower colour as opaque, whatever its alpha, and returns an opaque one: white at alpha
// 0.25 over black gives 0.25 in each channel.
engine::Color over(const engine::Color& top, const engine::Color& under) {
    const float a = std::clamp(top.a, 0.0f, 1.0f);
    return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a),
            top.b * a + under.b * (1 - a), 1};
}

// What a command is, whatever its colour: its kind and where it stands.
using Where = std::tuple<size_t, float, float, float, float, std::string>;

// The floats are compared exactly when this serves as a key, so a command that the focus moves or
// resizes even slightly finds no partner and counts as added.
Where whereOf(const DrawCommand& command) {
    return std::visit(
        [&](const auto& c) -> Where {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, engine::render::TextRun>)
                return {command.index(), c.x, c.baseline, 0, 0, c.text};
            else if constexpr (std::is_same_v<T, engine::render::Polygon>)
                return {command.index(),
                        c.centre.x,
                        c.centre.y,
                        c.band,
                        static_cast<float>(c.outline.size()),
                        ""};
            else
                return {command.index(), c.rect.x, c.rect.y, c.rect.width, c.rect.height, ""};
        },
        command);
}

engine::Color colourOf(const DrawCommand& command) {
    return std::visit([](const auto& c) { return c.color; }, command);
}

bool sameColour(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f &&
           std::abs(a.b - b.b) < 1e-4f && std::abs(a.a - b.a) < 1e-4f;
}

// A point of the command where it shows.
engine::render::Point centreOf(const DrawCommand& command) {
    // A text run gives the start of its baseline, the other kinds their middle.
    return std::visit(
        [](const auto& c) -> engine::render::Point {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, engine::render::TextRun>)
                return {c.x, c.baseline};
            else if constexpr (std::is_same_v<T, engine::render::Polygon>)
                return c.centre;
            else
                return {c.rect.x + c.rect.width / 2, c.rect.y + c.rect.height / 2};
        },
        command);
}

// The colour the list shows at the point: its topmost mostly opaque picture or fill there.
engine::Color colourAt(const DrawList& list, engine::render::Point at) {
    // Later commands are drawn over earlier ones, so the walk from the end meets the topmost fill
    // first. Text runs and polygons leave rect null and are passed over.
    for (auto it = list.commands.rbegin(); it != list.commands.rend(); ++it) {
        const engine::render::Rect* rect = nullptr;
        engine::Color colour;
        if (const auto* quad = std::get_if<engine::render::Quad>(&*it)) {
            rect = &quad->rect;
            colour = quad->color;
        } else if (const auto* slice = std::get_if<engine::render::NineSlice>(&*it)) {
            rect = &slice->rect;
            colour = slice->color;
        }
        if (!rect || colour.a < 0.5f) continue;
        if (at.x >= rect->x && at.x <= rect->x + rect->width && at.y >= rect->y &&
            at.y <= rect->y + rect->height)
            return over(colour, kCleared);
    }
    return kCleared;
}

DrawList drawn(int width, int height) {
    DrawList list;
    engine::ui::collectCanvases(list, width, height);
    return list;
}

// Every selectable on a part in sight of the window, in drawing order.
std::vector<engine::ui::Selectable*> controlsInSight(int width, int height) {
    const engine::ui::Rect window{0, 0, static_cast<float>(width), static_cast<float>(height)};
    std::vector<engine::ui::Selectable*> controls;
    // A control often has several graphics, such as a background and a label; the set lists it
    // once, at the first of them.
    std::set<const engine::ui::Selectable*> seen;
    for (const engine::ui::PlacedGraphic& placed : engine::ui::layoutCanvases(width, height)) {
        if (!placed.graphic->isActiveAndEnabled() || placed.alpha <= 0.01f) continue;
        const engine::ui::Rect shown = placed.clip.enabled
                                           ? engine::ui::intersect(placed.rect, placed.clip.rect)
                                           : placed.rect;
        const engine::ui::Rect inWindow = engine::ui::intersect(shown, window);
        if (inWindow.width <= 0 || inWindow.height <= 0) continue;
        // Climbs from the graphic to the nearest selectable and stops there even if that one takes
        // no focus, so a control further out is not credited with its graphics.
        for (engine::Transform* at = &placed.graphic->gameObject().transform(); at;
             at = at->parent()) {
            auto* control = at->gameObject().getComponent<engine::ui::Selectable>();
            if (!control) continue;
            if (control->takesFocus() && seen.insert(control).second) controls.push_back(control);
            break;
        }
    }
    return controls;
}

}  // namespace

double focusContrast(engine::ui::Selectable& control, int width, int height) {
    engine::ui::EventSystem* system = engine::ui::EventSystem::current();
    if (!system) return 1;
    engine::GameObject* before = system->currentSelectedGameObject();
    const bool shownBefore = system->focusShown();
    // Whatever was selected before must be cleared first, or its focus would be part of the plain
    // look.
    system->setSelectedGameObject(nullptr);
    system->setFocusShown(false);
    const DrawList plain = drawn(width, height);
    system->setSelectedGameObject(&control.gameObject());
    system->setFocusShown(true);
    const DrawList focused = drawn(width, height);
    // Both lists are complete by now, so the caller's selection and focus display can return
    // before the comparing starts.
    system->setSelectedGameObject(before);
    system->setFocusShown(shownBefore);

    // A multimap, because several commands can share one place, such as two fills on the same
    // rectangle; each keeps its colour.
    std::multimap<Where, engine::Color> plainLooks;
    for (const DrawCommand& command : plain.commands)
        plainLooks.emplace(whereOf(command), colourOf(command));
    double best = 1;
    for (const DrawCommand& command : focused.commands) {
        const engine::Color colour = colourOf(command);
        const auto [first, last] = plainLooks.equal_range(whereOf(command));
        // One plain command of the same place and colour is enough to count this one as unchanged.
        if (std::any_of(first, last, [&](const auto& p) { return sameColour(p.second, colour); }))
            continue;
        // With several plain colours at this place, the one drawn first is the one compared.
        if (first != last) {  // recoloured
            best = std::max(best, contrast(over(colour, kCleared), over(first->second, kCleared)));
        } else {  // added over what the plain look shows there
            // An opaque white mark added over the bare clear colour scores about 17.4. A
            // translucent one is blended with what lies under it first, so it scores less.
            const engine::Color under = colourAt(plain, centreOf(command));
            best = std::max(best, contrast(over(colour, under), under));
        }
    }
    return best;
}

std::vector<std::string> focusesTooFaint(int width, int height) {
    std::vector<std::string> faults;
    for (engine::ui::Selectable* control : controlsInSight(width, height)) {
        const double ratio = focusContrast(*control, width, height);
        // Compared before rounding: a ratio of 2.996 is reported, though its line reads 3.00:1.
        if (ratio >= kEnough) continue;
        char figure[32];
        std::snprintf(figure, sizeof figure, "%.2f:1", ratio);
        faults.push_back(pathOf(control->gameObject()) + " shows the focus at " + figure +
                         " against its plain look (3:1 at least)");
    }
    return faults;
}

}  // namespace screen_faults
