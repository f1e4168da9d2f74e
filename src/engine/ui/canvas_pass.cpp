/*
 * Turns the canvas trees into one flat list of placed graphics in drawing order, which both
 * drawing and pointer hits read. For each root canvas that is not in world space, layoutCanvases
 * takes a byte snapshot of what layout depends on and walks the tree again if that differs from
 * the kept one or the kept one cannot be reused. A walk yields an entry for the root and one for
 * each nested canvas that sorts on its own; the entries of all roots are then merged and sorted.
 * The resulting lists hold raw pointers and are rewritten by the next layout call.
 */
#include "engine/ui/canvas_pass.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/contents_version.h"
#include "engine/core/runtime.h"
#include "engine/core/sorting_layers.h"
#include "engine/render/text_metrics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/focus_frame.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout_cache.h"

namespace engine::ui {

namespace {

// A canvas that takes its own place in the sorting, with its graphics in tree order. The sequence
// breaks ties between equal layers and orders.
struct Entry {
    Canvas* canvas = nullptr;
    int layerPosition = 0;
    int order = 0;
    size_t sequence = 0;
    std::vector<PlacedGraphic> graphics;
};

// What an object hands down to its children. It is passed by value, so a change made for one
// branch does not reach its siblings.
struct Inherited {
    float alpha = 1;
    bool blocksRaycasts = true;
    render::Clip clip;
    // An index and not a pointer, because the entries vector may move its contents when a nested
    // canvas adds one.
    size_t entry = 0;
    // The content of the scroll view around: its rows outside the clip are not laid out.
    const GameObject* scrollContent = nullptr;
};

struct Pass {
    std::vector<Entry> entries;
    float scale = 1;

    size_t addEntry(Canvas& canvas) {
        Entry entry;
        entry.canvas = &canvas;
        // A layer the configuration does not know takes the position of layer 0, or 0 if that is
        // missing too.
        entry.layerPosition = SortingLayers::positionOf(canvas.sortingLayerID())
                                  .value_or(SortingLayers::positionOf(0).value_or(0));
        entry.order = canvas.sortingOrder;
        entry.sequence = entries.size();
        entries.push_back(std::move(entry));
        return entries.size() - 1;
    }

    // Places one object and then its active descendants. The rectangle is in canvas units; what is
    // stored for drawing and clipping is in pixels. The order of steps matters: group, own
    // graphics, mask, layout of the children, then the children themselves.
    void visit(GameObject& object, const Rect& rect, Inherited state, bool root) {
        // The root's entry was already added by layOut; adding it here again would list the canvas
        // twice.
        if (!root) {
            if (auto* canvas = object.getComponent<Canvas>();
                canvas && canvas->enabled() && canvas->overrideSorting)
                state.entry = addEntry(*canvas);
        }
        if (auto* group = object.getComponent<CanvasGroup>(); group && group->enabled()) {
            // With 0.5 inherited and 0.8 of its own, a group gives 0.4, or 0.8 if it ignores its
            // parents.
            state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
            state.blocksRaycasts =
                (group->ignoreParentGroups || state.blocksRaycasts) && group->blocksRaycasts;
        }
        Rect pixels = scaled(rect, scale);
        for (const auto& component : object.components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || !graphic->enabled() || componentDestroyed(graphic)) continue;
            PlacedGraphic placed;
            // The live graphic is kept, not a copy of its looks: populate and raycastTarget are
            // read at use, so changes there show even when the layout is reused.
            placed.graphic = graphic;
            placed.canvas = entries[state.entry].canvas;
            placed.rect = pixels;
            placed.scale = scale;
            placed.alpha = state.alpha;
            placed.clip = state.clip;
            placed.blocksRaycasts = state.blocksRaycasts;
            entries[state.entry].graphics.push_back(placed);
        }
        // Applied after the object's own graphics are stored, so the mask clips descendants and
        // not its own object. Nested masks narrow to their common part.
        if (auto* mask = object.getComponent<RectMask2D>(); mask && mask->enabled()) {
            state.clip.rect = state.clip.enabled ? intersect(state.clip.rect, pixels) : pixels;
            state.clip.enabled = true;
        }
        // Has to come before the loop over the children, which reads the placement that the
        // controllers arrange. The cast to Component is there to reach the enabled flag.
        for (auto* controller : object.getComponents<LayoutController>())
            if (auto* c = dynamic_cast<Component*>(controller); c && c->enabled())
                controller->arrangeChildren(rect);
        // A list's rows out of its view draw nothing: they are neither laid out nor placed.
        const bool cullRows = state.clip.enabled && &object == state.scrollContent;
        if (auto* scroll = object.getComponent<ScrollRect>(); scroll && scroll->enabled())
            if (RectTransform* content = scroll->content.get())
                state.scrollContent = &content->gameObject();
        for (Transform* child : object.transform().children()) {
            GameObject& o = child->gameObject();
            if (!o.activeSelf()) continue;
            // Fitting comes first because placeIn, just below, works from the fitted size.
            for (auto* fitter : o.getComponents<LayoutSelfController>())
                if (auto* c = dynamic_cast<Component*>(fitter); c && c->enabled())
                    fitter->fitSize(rect);
            auto* placement = o.getComponent<RectTransform>();
            // A child without a RectTransform passes its parent's rectangle through unchanged.
            Rect placed = placement ? placement->placeIn(rect) : rect;
            if (cullRows) {
                Rect seen = intersect(state.clip.rect, scaled(placed, scale));
                // Skips the row's whole subtree. The clip is in pixels, hence the scaling before
                // the comparison.
                if (seen.width <= 0 || seen.height <= 0) continue;
            }
            visit(o, placed, state, false);
        }
    }
};

// What one component is, worked out once per type.
struct Kind {
    bool text = false, rect = false, group = false, canvas = false;
    bool element = false, layoutGroup = false, grid = false, fitter = false, scroll = false;
    // A layout controller or self controller of a kind the snapshot does not know.
    bool unknownLayout = false;
};

template <class T>
bool is(Component* c) {
    return dynamic_cast<T*>(c) != nullptr;
}

// Runs the dynamic casts once per concrete type and remembers the outcome. The references returned
// stay valid because unordered_map does not move its elements when it grows.
const Kind& kindOf(Component* component) {
    // By the address of the type's information: hashing its name costs more than the rest.
    static std::unordered_map<const std::type_info*, Kind> kinds;
    // The kind last found in each slot, ahead of the map (whose entries never move).
    static std::array<std::pair<const std::type_info*, const Kind*>, 256> recent{};
    const std::type_info* type = &typeid(*component);
    // Drops the low three bits of the address and keeps the next eight as the slot: address 4664
    // gives 583, and so slot 71.
    auto& last = recent[(reinterpret_cast<std::uintptr_t>(type) >> 3) & 255];
    // Two types can share a slot, so the stored type is compared; on a mismatch the map answers
    // and the slot is overwritten.
    if (last.first == type) return *last.second;
    if (auto it = kinds.find(type); it != kinds.end()) {
        last = {type, &it->second};
        return it->second;
    }
    Kind kind;
    kind.text = is<Text>(component);
    kind.rect = is<RectTransform>(component);
    kind.group = is<CanvasGroup>(component);
    kind.canvas = is<Canvas>(component);
    kind.element = is<LayoutElement>(component);
    kind.layoutGroup = is<LayoutGroup>(component);
    kind.grid = is<GridLayoutGroup>(component);
    kind.fitter = is<ContentSizeFitter>(component);
    kind.scroll = is<ScrollRect>(component);
    bool known = kind.layoutGroup || kind.fitter || kind.scroll;
    // Such a controller may read state that component() does not record, so a canvas holding one
    // is laid out on every call.
    kind.unknownLayout =
        !known && (is<LayoutController>(component) || is<LayoutSelfController>(component));
    const Kind& made = kinds.emplace(type, kind).first->second;
    last = {type, &made};
    return made;
}

// Everything a canvas's layout reads, as bytes: when it is the same as when the canvas was
// last laid out (and that layout changed none of it), the layout would come out the same.
class Snapshot {
  public:
    std::string bytes;
    // Cleared by component() when it meets a layout kind whose inputs are not recorded.
    bool cacheable = true;

    // Copies the raw bytes, so it suits plain values and pointers. Rect, Vec2 and strings have
    // overloads below that write their parts one by one. Comparing bytes makes 0 and -0 differ,
    // which costs at most an extra layout.
    template <class T>
    void add(const T& value) {
        const char* p = reinterpret_cast<const char*>(&value);
        bytes.append(p, sizeof(T));
    }
    void add(const std::string& text) {
        // The length goes first so that neighbouring texts cannot run together: "ab", "c" and "a",
        // "bc" would otherwise give the same bytes.
        add(text.size());
        bytes += text;
    }
    void add(const Rect& r) {
        add(r.x);
        add(r.y);
        add(r.width);
        add(r.height);
    }
    void add(Vec2 v) {
        add(v.x);
        add(v.y);
    }
    void addRect(const RectTransform* rect) {
        // The address is written even when null, so gaining or losing the rectangle changes the
        // bytes.
        add(rect);
        if (!rect) return;
        add(rect->anchorMin);
        add(rect->anchorMax);
        add(rect->pivot);
        add(rect->anchoredPosition);
        add(rect->sizeDelta);
        const Vec3& scale = rect->transform().localScale;
        add(scale.x);
        add(scale.y);
    }

    // Records the inputs from outside the tree first, then the tree itself. A field that layout
    // starts to read must be added to this class, or a change to it would leave the old placement
    // in use.
    void take(const Canvas& root) {
        bytes.clear();
        cacheable = true;
        add(Screen::size());
        add(root.scaleFactor());
        add(render::textMetricsGeneration());
        object(root.gameObject());
    }

  private:
    void object(const GameObject& o) {
        add(&o);
        // The counts mark where each list ends, so that different trees do not flatten to the same
        // bytes.
        add(o.components().size());
        for (const auto& owned : o.components())
            component(owned.get());
        const auto& children = o.transform().children();
        add(children.size());
        for (Transform* child : children) {
            const GameObject& c = child->gameObject();
            add(c.activeSelf());
            // An inactive child is recorded by address alone, because visit skips it and its
            // contents cannot affect the layout.
            if (c.activeSelf())
                object(c);
            else
                add(&c);
        }
    }

    void component(Component* c) {
        const Kind& kind = kindOf(c);
        add(c);
        // The type is recorded as well as the address, since a new component may be allocated
        // where a destroyed one was.
        add(&typeid(*c));
        add(c->enabled());
        add(componentDestroyed(c));
        if (kind.unknownLayout) cacheable = false;
        if (kind.text) {
            // The static casts here and below rely on kindOf having confirmed the type with a
            // dynamic cast.
            const Text& t = *static_cast<Text*>(c);
            add(t.text());
            add(t.fontSize);
            add(t.minFontSize);
            add(t.lineSpacing);
            add(t.bold);
            add(t.italic);
            add(t.richText);
            add(t.wrap);
            add(t.upperCase);
            add(t.horizontalAlignment);
            add(t.verticalAlignment);
            add(t.fit);
        }
        if (kind.rect) addRect(static_cast<RectTransform*>(c));
        // The group's interactable flag is left out because the walk does not read it.
        if (kind.group) {
            auto* g = static_cast<CanvasGroup*>(c);
            add(g->alpha);
            add(g->blocksRaycasts);
            add(g->ignoreParentGroups);
        }
        if (kind.canvas) {
            auto* canvas = static_cast<Canvas*>(c);
            add(canvas->renderMode);
            add(canvas->overrideSorting);
            add(canvas->sortingOrder);
            // The resolved position is recorded, not the identifier, so reordering the layers in
            // the configuration also causes a new layout.
            add(SortingLayers::positionOf(canvas->sortingLayerID())
                    .value_or(SortingLayers::positionOf(0).value_or(0)));
        }
        if (kind.element) {
            auto* e = static_cast<LayoutElement*>(c);
            add(e->ignoreLayout);
            add(e->minWidth);
            add(e->minHeight);
            add(e->preferredWidth);
            add(e->preferredHeight);
            add(e->flexibleWidth);
            add(e->flexibleHeight);
        }
        if (kind.layoutGroup) {
            auto* g = static_cast<LayoutGroup*>(c);
            add(g->padding.left);
            add(g->padding.top);
            add(g->padding.right);
            add(g->padding.bottom);
            add(g->spacing);
            add(g->childControlWidth);
            add(g->childControlHeight);
            add(g->childForceExpandWidth);
            add(g->childForceExpandHeight);
            add(g->childAlignment);
        }
        if (kind.grid) {
            auto* g = static_cast<GridLayoutGroup*>(c);
            add(g->cellSize);
            add(g->cellSpacing);
            add(g->columns);
        }
        if (kind.fitter) {
            auto* f = static_cast<ContentSizeFitter*>(c);
            add(f->fitWidth);
            add(f->fitHeight);
        }
        if (kind.scroll) {
            auto* s = static_cast<ScrollRect*>(c);
            // The content and viewport are recorded through the scroll view's own references,
            // whichever part of the tree they sit in.
            addRect(s->content.get());
            addRect(s->viewport.get());
            GameObject* bar = s->verticalScrollbar.get();
            add(bar);
            add(bar && bar->activeSelf());
            add(s->horizontal);
            add(s->vertical);
            add(s->normalizedPosition());
        }
    }
};

// A root canvas as last laid out: its entries (its own and those of nested canvases that sort
// on their own), and the snapshot they hold for.
struct Laid {
    std::vector<Entry> entries;
    Snapshot snapshot;
    // True when the last layout left its own inputs unchanged, so the entries may be reused.
    bool stable = false;
    // Set for each canvas met during a layout call; those left unset are dropped at its end.
    bool seen = false;
};

std::unordered_map<const Canvas*, Laid> g_laid;
// Kept between calls so that its buffer is reused instead of allocated for each canvas.
Snapshot g_now;
std::vector<PlacedGraphic> g_placed;
std::vector<Canvas*> g_sorted;
size_t g_layoutCount = 0;

void layOut(Canvas& canvas, Laid& laid) {
    ++g_layoutCount;
    Pass pass;
    pass.scale = canvas.scaleFactor();
    TextMeasureScale measured(pass.scale);
    LayoutPassSizes sizes;
    Inherited state;
    // The root's entry must exist before the walk, which files each graphic under the entry this
    // index names.
    state.entry = pass.addEntry(canvas);
    pass.visit(canvas.gameObject(), canvas.rootRect(), state, true);
    laid.entries = std::move(pass.entries);
}

}  // namespace

// Returns the graphics from back to front. The reference is to a shared list that the next call
// refills, including the calls made by the raycast functions that take just a pixel.
const std::vector<PlacedGraphic>& layoutCanvases(int width, int height) {
    // Set before anything else, because the scale factor, the root rectangle and the snapshot all
    // read the screen size.
    Screen::setSize(width, height);
    for (auto& [canvas, laid] : g_laid)
        laid.seen = false;
    // The canvases are found again only once objects or components have changed.
    static std::vector<Canvas*> canvases;
    static std::uint64_t foundAt = 0;
    if (foundAt != contentsVersion()) {
        canvases = Runtime::get().findObjectsOfType<Canvas>();
        foundAt = contentsVersion();
    }
    // A copy: laying out may make or destroy objects.
    const std::vector<Canvas*> found = canvases;
    std::vector<Entry> entries;
    for (Canvas* canvas : found) {
        // Nested canvases are reached through their root's walk, so handling them here would place
        // their graphics twice.
        if (!canvas->isRootCanvas() || canvas->renderMode == RenderMode::WorldSpace) continue;
        Laid& laid = g_laid[canvas];
        laid.seen = true;
        // Taken before laying out, to be compared first with the kept snapshot and then with the
        // one taken afterwards.
        g_now.take(*canvas);
        if (!laid.stable || !g_now.cacheable || g_now.bytes != laid.snapshot.bytes) {
            layOut(*canvas, laid);
            // Kept only when laying out changed nothing it reads: then another layout would
            // place everything the same.
            laid.snapshot.take(*canvas);
            // If the layout resized a child, the two snapshots differ and the next call lays out
            // again; once a layout changes nothing, later calls reuse it.
            laid.stable = g_now.cacheable && laid.snapshot.bytes == g_now.bytes;
        }
        for (const Entry& entry : laid.entries) {
            // Copied, not moved, because the kept entries must serve later calls.
            entries.push_back(entry);
            // Each walk numbers its entries from 0, so they are renumbered here across all roots;
            // otherwise the second canvas's first entry would tie with the first's.
            entries.back().sequence = entries.size() - 1;
        }
    }
    // Forgets canvases that are gone or no longer qualify, so that their kept pointers do not
    // linger under an address that may be used again.
    std::erase_if(g_laid, [](const auto& item) { return !item.second.seen; });
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Layer position outranks order: layer 0 with order 5 is drawn before layer 1 with order
        // 0.
        return std::tie(a.layerPosition, a.order, a.sequence) <
               std::tie(b.layerPosition, b.order, b.sequence);
    });
    g_placed.clear();
    g_sorted.clear();
    for (Entry& entry : entries) {
        g_sorted.push_back(entry.canvas);
        g_placed.insert(g_placed.end(), entry.graphics.begin(), entry.graphics.end());
    }
    return g_placed;
}

// Counts the layouts actually run, so a call that reuses every canvas leaves it unchanged.
size_t canvasLayoutCount() {
    return g_layoutCount;
}

// Back to front, as of the last layoutCanvases call; this function does not lay out by itself.
const std::vector<Canvas*>& sortedCanvases() {
    return g_sorted;
}

void collectCanvases(render::DrawList& list, int width, int height) {
    const std::vector<PlacedGraphic>& layout = layoutCanvases(width, height);
    std::optional<FocusFramePlace> frame;
    if (const Selectable* focused = shownFocus()) frame = focusFramePlace(*focused, layout);
    for (size_t i = 0; i < layout.size(); ++i) {
        const PlacedGraphic& placed = layout[i];
        // Puts the focus frame directly over the graphic it follows, so later graphics can cover
        // it. The test stands before the skips below, or a hidden next graphic would lose the
        // frame.
        if (frame && i == frame->after + 1) addFocusFrame(list, *frame);
        if (placed.alpha <= 0) continue;
        if (placed.clip.enabled) {
            // A graphic wholly outside its clip is not asked to draw; one partly inside draws with
            // the clip passed along.
            Rect visible = intersect(placed.clip.rect, placed.rect);
            if (visible.width <= 0 || visible.height <= 0) continue;
        }
        DrawContext context{list, placed.rect, placed.scale, placed.alpha, placed.clip};
        placed.graphic->populate(context);
    }
    // Covers a frame that follows the last graphic: with 10 graphics and after at 9, the loop ends
    // before reaching index 10.
    if (frame && frame->after + 1 >= layout.size()) addFocusFrame(list, *frame);
}

GameObject* raycastAt(Vec2 pixel) {
    // Lays out at the current size first, so the hit is tested against up-to-date positions.
    return raycastAt(pixel, layoutCanvases(Screen::width(), Screen::height()));
}

namespace {

// A graphic that takes pointer hits and is shown, unclipped, under the pixel.
bool hitAt(const PlacedGraphic& placed, Vec2 pixel) {
    // Alpha is not tested: a graphic faded to 0 still takes hits unless a group stops its
    // raycasts.
    if (!placed.graphic->raycastTarget || !placed.blocksRaycasts) return false;
    if (placed.clip.enabled && !contains(placed.clip.rect, pixel)) return false;
    return contains(placed.rect, pixel);
}

}  // namespace

GameObject* raycastAt(Vec2 pixel, const std::vector<PlacedGraphic>& placed) {
    // The list runs back to front, so searching from its end finds the topmost graphic first.
    for (auto it = placed.rbegin(); it != placed.rend(); ++it)
        if (hitAt(*it, pixel)) return &it->graphic->gameObject();
    return nullptr;
}

std::vector<GameObject*> raycastAllAt(Vec2 pixel) {
    std::vector<GameObject*> hits;
    const auto& placed = layoutCanvases(Screen::width(), Screen::height());
    for (auto it = placed.rbegin(); it != placed.rend(); ++it)
        if (hitAt(*it, pixel)) hits.push_back(&it->graphic->gameObject());
    return hits;
}

}  // namespace engine::ui

namespace engine::ui {

// Drops the state kept between calls. The placed, sorted and laid-out lists point into scene
// objects, so they are emptied together, and the next layout call starts with no snapshot to
// reuse.
void resetCanvasLayer() {
    Screen::clearSize();
    g_placed.clear();
    g_sorted.clear();
    g_laid.clear();
    TextLayoutCache::clear();
    EventSystem::resetForTesting();
}

}  // namespace engine::ui
