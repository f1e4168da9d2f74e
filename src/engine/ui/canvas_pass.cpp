#include "engine/ui/canvas_pass.h"

#include <algorithm>
#include <tuple>

#include "engine/core/runtime.h"
#include "engine/core/sorting_layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout_cache.h"

namespace engine::ui {

namespace {

struct Entry {
    Canvas* canvas = nullptr;
    int layerPosition = 0;
    int order = 0;
    size_t sequence = 0;
    std::vector<PlacedGraphic> graphics;
};

struct Inherited {
    float alpha = 1;
    bool blocksRaycasts = true;
    render::Clip clip;
    size_t entry = 0;
};

struct Pass {
    std::vector<Entry> entries;
    float scale = 1;

    size_t addEntry(Canvas& canvas) {
        Entry entry;
        entry.canvas = &canvas;
        entry.layerPosition = SortingLayers::positionOf(canvas.sortingLayerID())
                                  .value_or(SortingLayers::positionOf(0).value_or(0));
        entry.order = canvas.sortingOrder;
        entry.sequence = entries.size();
        entries.push_back(std::move(entry));
        return entries.size() - 1;
    }

    void visit(GameObject& object, const Rect& rect, Inherited state, bool root) {
        if (!root) {
            if (auto* canvas = object.getComponent<Canvas>();
                canvas && canvas->enabled() && canvas->overrideSorting)
                state.entry = addEntry(*canvas);
        }
        if (auto* group = object.getComponent<CanvasGroup>(); group && group->enabled()) {
            state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
            state.blocksRaycasts =
                (group->ignoreParentGroups || state.blocksRaycasts) && group->blocksRaycasts;
        }
        Rect pixels = scaled(rect, scale);
        for (const auto& component : object.components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || !graphic->enabled() || componentDestroyed(graphic)) continue;
            PlacedGraphic placed;
            placed.graphic = graphic;
            placed.canvas = entries[state.entry].canvas;
            placed.rect = pixels;
            placed.scale = scale;
            placed.alpha = state.alpha;
            placed.clip = state.clip;
            placed.blocksRaycasts = state.blocksRaycasts;
            entries[state.entry].graphics.push_back(placed);
        }
        if (auto* mask = object.getComponent<RectMask2D>(); mask && mask->enabled()) {
            state.clip.rect = state.clip.enabled ? intersect(state.clip.rect, pixels) : pixels;
            state.clip.enabled = true;
        }
        for (auto* controller : object.getComponents<LayoutController>())
            if (auto* c = dynamic_cast<Component*>(controller); c && c->enabled())
                controller->arrangeChildren(rect);
        for (Transform* child : object.transform().children()) {
            GameObject& o = child->gameObject();
            if (!o.activeSelf()) continue;
            for (auto* fitter : o.getComponents<LayoutSelfController>())
                if (auto* c = dynamic_cast<Component*>(fitter); c && c->enabled())
                    fitter->fitSize(rect);
            auto* placement = o.getComponent<RectTransform>();
            visit(o, placement ? placement->placeIn(rect) : rect, state, false);
        }
    }
};

std::vector<PlacedGraphic> g_placed;
std::vector<Canvas*> g_sorted;

}  // namespace

const std::vector<PlacedGraphic>& layoutCanvases(int width, int height) {
    Screen::setSize(width, height);
    Pass pass;
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Runtime::get().findObjectsOfType<Canvas>())
        if (canvas->isRootCanvas() && canvas->renderMode != RenderMode::WorldSpace)
            roots.push_back(canvas);
    for (Canvas* canvas : roots) {
        pass.scale = canvas->scaleFactor();
        TextMeasureScale measured(pass.scale);
        Inherited state;
        state.entry = pass.addEntry(*canvas);
        pass.visit(canvas->gameObject(), canvas->rootRect(), state, true);
    }
    std::stable_sort(pass.entries.begin(), pass.entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.layerPosition, a.order, a.sequence) <
               std::tie(b.layerPosition, b.order, b.sequence);
    });
    g_placed.clear();
    g_sorted.clear();
    for (Entry& entry : pass.entries) {
        g_sorted.push_back(entry.canvas);
        g_placed.insert(g_placed.end(), entry.graphics.begin(), entry.graphics.end());
    }
    return g_placed;
}

const std::vector<Canvas*>& sortedCanvases() {
    return g_sorted;
}

void collectCanvases(render::DrawList& list, int width, int height) {
    for (const PlacedGraphic& placed : layoutCanvases(width, height)) {
        if (placed.alpha <= 0) continue;
        if (placed.clip.enabled) {
            Rect visible = intersect(placed.clip.rect, placed.rect);
            if (visible.width <= 0 || visible.height <= 0) continue;
        }
        DrawContext context{list, placed.rect, placed.scale, placed.alpha, placed.clip};
        placed.graphic->populate(context);
    }
}

GameObject* raycastAt(Vec2 pixel) {
    const auto& placed = layoutCanvases(Screen::width(), Screen::height());
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
        if (!it->graphic->raycastTarget || !it->blocksRaycasts) continue;
        if (it->clip.enabled && !contains(it->clip.rect, pixel)) continue;
        if (contains(it->rect, pixel)) return &it->graphic->gameObject();
    }
    return nullptr;
}

std::vector<GameObject*> raycastAllAt(Vec2 pixel) {
    std::vector<GameObject*> hits;
    const auto& placed = layoutCanvases(Screen::width(), Screen::height());
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
        if (!it->graphic->raycastTarget || !it->blocksRaycasts) continue;
        if (it->clip.enabled && !contains(it->clip.rect, pixel)) continue;
        if (contains(it->rect, pixel)) hits.push_back(&it->graphic->gameObject());
    }
    return hits;
}

}  // namespace engine::ui

namespace engine::ui {

void resetCanvasLayer() {
    Screen::clearSize();
    g_placed.clear();
    g_sorted.clear();
    TextLayoutCache::clear();
    EventSystem::resetForTesting();
}

}  // namespace engine::ui
