/*
 * Works out the display size, how canvas units map to pixels, and the fade and input state an
 * object inherits. The display size feeds the root canvas's scaler, whose factor in turn gives the
 * root rectangle. Parent chains are walked afresh on each call, so reparenting needs no
 * notification.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/backend.h"
#include "engine/core/runtime.h"
#include "engine/core/sorting_layers.h"

namespace engine::ui {

namespace {
std::optional<Vec2> g_screenSize;
}

Vec2 Screen::size() {
    if (g_screenSize) return *g_screenSize;
    if (Backend* backend = Runtime::get().backend(); backend && backend->width() > 0)
        return {static_cast<float>(backend->width()), static_cast<float>(backend->height())};
    return {1920, 1080};
}

void Screen::setSize(int width, int height) {
    // Sizes below 1 are raised to 1, because scaleFor takes the logarithm of the size and that of
    // 0 is not finite.
    g_screenSize = Vec2(static_cast<float>(width > 0 ? width : 1),
                        static_cast<float>(height > 0 ? height : 1));
}

void Screen::clearSize() {
    g_screenSize.reset();
}

bool Canvas::setSortingLayerName(const std::string& name) {
    auto id = SortingLayers::idOf(name);
    if (!id) return false;
    sortingLayerID_ = *id;
    return true;
}

std::string Canvas::sortingLayerName() const {
    return SortingLayers::nameOf(sortingLayerID_).value_or("");
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().getComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // The walk goes on to the top, so the outermost canvas wins, whether enabled or not.
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (auto* c = t->gameObject().getComponent<Canvas>()) root = c;
    return root;
}

float Canvas::scaleFactor() const {
    const Canvas* root = this;
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (auto* c = t->gameObject().getComponent<Canvas>()) root = c;
    auto* scaler = root->gameObject().getComponent<CanvasScaler>();
    return scaler && scaler->enabled() ? scaler->scaleFor(Screen::size()) : 1.f;
}

Rect Canvas::rootRect() const {
    Vec2 screen = Screen::size();
    float scale = scaleFactor();
    return {0, 0, screen.x / scale, screen.y / scale};
}

float CanvasScaler::scaleFor(Vec2 screen) const {
    float scale = scaleFactor;
    if (uiScaleMode == ScaleMode::ScaleWithScreenSize && referenceResolution.x > 0 &&
        referenceResolution.y > 0) {
        float logWidth = std::log2(screen.x / referenceResolution.x);
        float logHeight = std::log2(screen.y / referenceResolution.y);
        float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
        // On a 3840 x 1080 screen with a 1920 x 1080 reference the logs are 1 and 0; a match of
        // 0.5 gives 2^0.5, about 1.41.
        scale = std::exp2(logWidth + (logHeight - logWidth) * match);
    }
    // Callers divide by this result, so anything not finite or not above zero becomes 1.
    return std::isfinite(scale) && scale > 0 ? scale : 1.f;
}

GroupState groupStateOf(const GameObject& object) {
    GroupState state;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const GameObject& o = t->gameObject();
        auto* group = o.getComponent<CanvasGroup>();
        // Alphas multiply: two nested groups at 0.5 give 0.25. A group that ignores its parents
        // still counts itself before the walk stops.
        if (group && group->enabled()) {
            state.alpha *= group->alpha;
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            if (group->ignoreParentGroups) break;
        }
        // Tested after the group, so a group on the root canvas's own object is included and those
        // above it are not.
        if (auto* canvas = o.getComponent<Canvas>(); canvas && canvas->isRootCanvas()) break;
    }
    return state;
}

}  // namespace engine::ui
