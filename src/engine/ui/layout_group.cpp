/*
 * Works out how big UI parts want to be and writes the results into their rect transforms. Sizing
 * runs bottom-up: a group asks preferredSizeOf or minimumSizeOf about its children, and these call
 * back into any group a child holds, so nested groups are measured recursively. Placing runs
 * top-down: arrangeChildren gets a rectangle, measures, shares out the room and calls place. Sizes
 * are remembered per thread while a measuring scope is open, so a group measures first and places
 * afterwards, because placing overwrites the sizeDelta that measuring may read.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::ui {

namespace {

// With both anchors on one corner the anchors span nothing, so sizeDelta is the full size and x, y
// count from that corner of the parent. Whatever anchors, pivot and size the child had before are
// overwritten.
void place(GameObject& child, float x, float y, float width, float height) {
    RectTransform& rect = rectTransformOf(child);
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.pivot = {0, 0};
    rect.anchoredPosition = {x, y};
    rect.sizeDelta = {width, height};
}

// A child of a fixed width is measured at that width, or in the room there is when that is
// narrower: a wrapped text in it is taller than in the room around it.
float measuredWidthOf(const GameObject& child, float availableWidth) {
    auto* element = child.getComponent<LayoutElement>();
    return element && element->preferredWidth >= 0
               ? std::min(element->preferredWidth, availableWidth)
               : availableWidth;
}

// While a group or a fitter measures, nothing it measures changes until it places: a child's
// size at one width is worked out once however many of its ancestors ask for it.
struct SizeAsked {
    // The object is known by its address alone, so it has to outlive the scope that keeps its
    // size.
    const GameObject* object;
    // The bits of the float width, so only exactly equal widths share an entry; widths that differ
    // by a rounding error are measured separately.
    std::uint32_t width;
    bool least;
    bool operator==(const SizeAsked&) const = default;
};

struct SizeAskedHash {
    std::size_t operator()(const SizeAsked& a) const {
        return std::hash<const void*>()(a.object) ^ (std::size_t{a.width} * 0x9E3779B97F4A7C15ull) ^
               (a.least ? 0x5bd1e995u : 0u);
    }
};

// Depth of open scopes on this thread, counted by Measuring and LayoutPassSizes together. Only the
// outermost one clears g_sizes, on opening and on closing; at depth 0 nothing is kept.
thread_local int g_measuring = 0;
thread_local std::unordered_map<SizeAsked, Vec2, SizeAskedHash> g_sizes;

// Opened around measuring that ends before anything is placed; sizes are kept only inside.
class Measuring {
  public:
    Measuring() {
        if (g_measuring++ == 0) g_sizes.clear();
    }
    ~Measuring() {
        if (--g_measuring == 0) g_sizes.clear();
    }
    Measuring(const Measuring&) = delete;
    Measuring& operator=(const Measuring&) = delete;
};

// Later sources override earlier ones: sizeDelta first, then a group or else a text, then the
// layout element. The element's preferred width is reported even when it exceeds the room: with
// preferredWidth 100 in a room of 60, the content is measured at 60 but the width returned is
// still 100. Minimums are applied last, so the result is never below them.
Vec2 measuredPreferredSize(GameObject& child, float availableWidth) {
    Vec2 size;
    auto* rect = child.getComponent<RectTransform>();
    if (rect) size = rect->sizeDelta;
    const float width = measuredWidthOf(child, availableWidth);
    if (auto* group = child.getComponent<LayoutGroup>()) {
        size = group->preferredSize(width);
    } else if (auto* text = child.getComponent<Text>()) {
        size = {std::min(text->preferredWidth(), width), text->preferredHeight(width)};
    }
    if (auto* element = child.getComponent<LayoutElement>()) {
        if (element->preferredWidth >= 0) size.x = element->preferredWidth;
        if (element->preferredHeight >= 0) size.y = element->preferredHeight;
        size.x = std::max(size.x, element->minWidth);
        size.y = std::max(size.y, element->minHeight);
    }
    // sizeDelta can be negative on a rect whose anchors are spread apart; such a part counts as 0
    // instead of taking room away from its siblings.
    return {std::max(0.f, size.x), std::max(0.f, size.y)};
}

// Starts from the preferred size, which already includes the element's minimums, and lets a group
// only lower it. An element's minimum then replaces the group's figure, even when it is smaller
// than what the group's children add up to.
Vec2 measuredMinimumSize(GameObject& child, float availableWidth) {
    Vec2 size = preferredSizeOf(child, availableWidth);
    if (auto* group = child.getComponent<LayoutGroup>()) {
        Vec2 least = group->minimumSize(measuredWidthOf(child, availableWidth));
        size = {std::min(size.x, least.x), std::min(size.y, least.y)};
    }
    if (auto* element = child.getComponent<LayoutElement>()) {
        if (element->minWidth >= 0) size.x = element->minWidth;
        if (element->minHeight >= 0) size.y = element->minHeight;
    }
    return size;
}

// The `least` flag keeps preferred and minimum sizes of the same child and width apart in the
// shared map.
template <Vec2 (*measure)(GameObject&, float), bool least>
Vec2 keptSize(GameObject& child, float availableWidth) {
    if (g_measuring == 0) return measure(child, availableWidth);
    const SizeAsked asked{&child, std::bit_cast<std::uint32_t>(availableWidth), least};
    if (auto it = g_sizes.find(asked); it != g_sizes.end()) return it->second;
    // measure can recurse into this function and add entries for descendants, which may rehash the
    // map. The result is therefore inserted after it returns, and no iterator from the lookup is
    // held across the call.
    const Vec2 size = measure(child, availableWidth);
    g_sizes.emplace(asked, size);
    return size;
}

}  // namespace

// Raises the same depth as Measuring, so the scopes opened inside a pass go from 1 to 2 and back
// without clearing. A size asked for again at the same width during the pass is the first answer,
// even if place has changed the child's sizeDelta since.
LayoutPassSizes::LayoutPassSizes() {
    if (g_measuring++ == 0) g_sizes.clear();
}

LayoutPassSizes::~LayoutPassSizes() {
    if (--g_measuring == 0) g_sizes.clear();
}

Vec2 preferredSizeOf(GameObject& child, float availableWidth) {
    return keptSize<measuredPreferredSize, false>(child, availableWidth);
}

Vec2 minimumSizeOf(GameObject& child, float availableWidth) {
    return keptSize<measuredMinimumSize, true>(child, availableWidth);
}

// An unset weight of -1 becomes 0, so it cannot lower the sum of weights that distribute divides
// by.
Vec2 flexibleWeightsOf(const GameObject& child) {
    auto* element = child.getComponent<LayoutElement>();
    if (!element) return {};
    return {std::max(0.f, element->flexibleWidth), std::max(0.f, element->flexibleHeight)};
}

namespace {

// What one child asks along the axis a group lays out.
struct Claim {
    float preferred = 0;
    float minimum = 0;
    float flexible = 0;
};

// Sizes along the axis within `room`: short of room every child gives up its share of what it
// has above its minimum; spare room goes by flexible weight (else evenly when forced). Returns
// the room left unused.
float distribute(const std::vector<Claim>& claims, float room, bool forceExpand,
                 std::vector<float>& sizes) {
    float total = 0, slack = 0, weights = 0;
    for (const Claim& claim : claims) {
        total += claim.preferred;
        slack += std::max(0.f, claim.preferred - claim.minimum);
        weights += claim.flexible;
    }
    sizes.clear();
    if (total > room) {
        // Preferred 100 and 50 with minimums 40 and 50 in a room of 120: 30 too much over a slack
        // of 60 gives a share of 0.5, so the sizes are 70 and 50. The share stops at 1, so in a
        // room of 60 they stay at 40 and 50 and run past the end.
        float share = slack > 0 ? std::min(1.f, (total - room) / slack) : 0;
        for (const Claim& claim : claims)
            sizes.push_back(claim.preferred -
                            share * std::max(0.f, claim.preferred - claim.minimum));
        return 0;
    }
    // A spare 40 with weights 1 and 3 adds 10 and 30. Once one child has a weight, those without
    // get nothing extra, even when forceExpand is set.
    float spare = room - total;
    for (const Claim& claim : claims) {
        float extra = 0;
        if (weights > 0)
            extra = spare * claim.flexible / weights;
        else if (forceExpand)
            extra = spare / static_cast<float>(claims.size());
        sizes.push_back(claim.preferred + extra);
    }
    return weights > 0 || forceExpand ? 0 : spare;
}

// Gaps lie only between children. The test also keeps an empty group from computing 0 - 1 in an
// unsigned type.
float spacingOf(size_t count, float spacing) {
    return count > 1 ? spacing * static_cast<float>(count - 1) : 0;
}

}  // namespace

std::vector<GameObject*> LayoutGroup::layoutChildren() const {
    std::vector<GameObject*> out;
    for (Transform* child : transform().children()) {
        GameObject& o = child->gameObject();
        if (!o.activeSelf()) continue;
        if (auto* element = o.getComponent<LayoutElement>(); element && element->ignoreLayout)
            continue;
        out.push_back(&o);
    }
    return out;
}

void VerticalLayoutGroup::arrangeChildren(const Rect& rect) {
    auto children = layoutChildren();
    float inner = std::max(0.f, rect.width - padding.left - padding.right);
    std::vector<Vec2> sizes;
    std::vector<Claim> claims;
    {
        Measuring measuring;
        for (GameObject* child : children) {
            sizes.push_back(preferredSizeOf(*child, inner));
            claims.push_back(
                {sizes.back().y, minimumSizeOf(*child, inner).y, flexibleWeightsOf(*child).y});
        }
    }
    float room = rect.height - padding.top - padding.bottom - spacingOf(children.size(), spacing);
    std::vector<float> heights;
    float spare = distribute(claims, room, childForceExpandHeight, heights);
    // Room is left over only when no child took it, and then the whole column shifts: 40 spare at
    // alignment 0.5 starts it 20 below the padding.
    float y = padding.top + spare * childAlignment.y;
    for (size_t i = 0; i < children.size(); ++i) {
        float width = childControlWidth ? inner : sizes[i].x;
        float x = padding.left + std::max(0.f, inner - width) * childAlignment.x;
        place(*children[i], x, y, width, heights[i]);
        y += heights[i] + spacing;
    }
}

Vec2 VerticalLayoutGroup::preferredSize(float width) {
    return measure(width, preferredSizeOf);
}

Vec2 VerticalLayoutGroup::minimumSize(float width) {
    return measure(width, minimumSizeOf);
}

// Serves both the preferred and the minimum size, depending on sizeOf. Three children 20 high with
// spacing 4 and padding 5 above and below need 10 + 8 + 60 = 78.
Vec2 VerticalLayoutGroup::measure(float width, ChildSize sizeOf) {
    auto children = layoutChildren();
    float inner = std::max(0.f, width - padding.left - padding.right);
    float height = padding.top + padding.bottom + spacingOf(children.size(), spacing), widest = 0;
    for (GameObject* child : children) {
        Vec2 size = sizeOf(*child, inner);
        height += size.y;
        widest = std::max(widest, size.x);
    }
    return {widest + padding.left + padding.right, height};
}

void HorizontalLayoutGroup::arrangeChildren(const Rect& rect) {
    auto children = layoutChildren();
    float inner = std::max(0.f, rect.height - padding.top - padding.bottom);
    std::vector<Vec2> sizes;
    std::vector<float> widths;
    float spare = 0;
    {
        Measuring measuring;
        spare = measureRow(children, rect.width, preferredSizeOf, sizes, widths);
    }
    float x = padding.left + spare * childAlignment.x;
    for (size_t i = 0; i < children.size(); ++i) {
        float height = childControlHeight ? inner : sizes[i].y;
        float y = padding.top + std::max(0.f, inner - height) * childAlignment.y;
        place(*children[i], x, y, widths[i], height);
        x += widths[i] + spacing;
    }
}

float HorizontalLayoutGroup::measureRow(const std::vector<GameObject*>& children, float width,
                                        ChildSize sizeOf, std::vector<Vec2>& sizes,
                                        std::vector<float>& widths) {
    sizes.clear();
    std::vector<Claim> claims;
    float total = 0;
    for (GameObject* child : children) {
        sizes.push_back(sizeOf(*child, width));
        // The minimum starts equal to the preferred width, meaning the child gives up nothing; the
        // real minimum is asked for below only if the row is too narrow, which saves a second
        // measuring pass.
        claims.push_back({sizes.back().x, sizes.back().x, flexibleWeightsOf(*child).x});
        total += sizes.back().x;
    }
    float room = width - padding.left - padding.right - spacingOf(children.size(), spacing);
    // Minimums matter only to a row too narrow for what its children prefer.
    if (total > room)
        for (size_t i = 0; i < children.size(); ++i)
            claims[i].minimum = std::min(claims[i].preferred, minimumSizeOf(*children[i], width).x);
    // Widths have to be settled before heights are final, since wrapped text grows taller as it
    // narrows. Only sizes[i].y is then updated; sizes[i].x keeps the width the child asked for.
    float spare = distribute(claims, room, childForceExpandWidth, widths);
    // A child squeezed below its width takes the height it needs at the width it gets.
    for (size_t i = 0; i < children.size(); ++i)
        if (widths[i] < sizes[i].x) sizes[i].y = sizeOf(*children[i], widths[i]).y;
    return spare;
}

Vec2 HorizontalLayoutGroup::preferredSize(float width) {
    return measure(width, preferredSizeOf);
}

Vec2 HorizontalLayoutGroup::minimumSize(float width) {
    return measure(width, minimumSizeOf);
}

Vec2 HorizontalLayoutGroup::measure(float width, ChildSize sizeOf) {
    auto children = layoutChildren();
    std::vector<Vec2> sizes;
    std::vector<float> widths;
    // The total below adds the widths asked for, not those squeezed into the row, so the result
    // can be wider than `width`, while the height already allows for the squeeze.
    measureRow(children, width, sizeOf, sizes, widths);
    float total = padding.left + padding.right + spacingOf(children.size(), spacing), tallest = 0;
    for (const Vec2& size : sizes) {
        total += size.x;
        tallest = std::max(tallest, size.y);
    }
    return {total, tallest + padding.top + padding.bottom};
}

void StackLayoutGroup::arrangeChildren(const Rect& rect) {
    float innerWidth = std::max(0.f, rect.width - padding.left - padding.right);
    float innerHeight = std::max(0.f, rect.height - padding.top - padding.bottom);
    for (GameObject* child : layoutChildren()) {
        Vec2 size, least;
        {
            // Placing one child changes nothing its siblings measure.
            Measuring measuring;
            size = preferredSizeOf(*child, innerWidth);
            least = minimumSizeOf(*child, innerWidth);
        }
        Vec2 flexible = flexibleWeightsOf(*child);
        // Filling wins over the child's own size. Otherwise the size is cut to the room but not
        // below the minimum: preferred 200 and minimum 120 in a room of 100 gives 120.
        float width = flexible.x > 0 || childControlWidth
                          ? innerWidth
                          : std::max(least.x, std::min(size.x, innerWidth));
        float height = flexible.y > 0 || childControlHeight
                           ? innerHeight
                           : std::max(least.y, std::min(size.y, innerHeight));
        // The difference is not clamped, so a child larger than the room overflows according to
        // the alignment: 140 wide in 100 at 0.5 starts 20 before the padded edge.
        place(*child, padding.left + (innerWidth - width) * childAlignment.x,
              padding.top + (innerHeight - height) * childAlignment.y, width, height);
    }
}

Vec2 StackLayoutGroup::preferredSize(float width) {
    return measure(width, preferredSizeOf);
}

Vec2 StackLayoutGroup::minimumSize(float width) {
    return measure(width, minimumSizeOf);
}

Vec2 StackLayoutGroup::measure(float width, ChildSize sizeOf) {
    float inner = std::max(0.f, width - padding.left - padding.right);
    Vec2 largest;
    for (GameObject* child : layoutChildren()) {
        Vec2 size = sizeOf(*child, inner);
        largest = {std::max(largest.x, size.x), std::max(largest.y, size.y)};
    }
    return {largest.x + padding.left + padding.right, largest.y + padding.top + padding.bottom};
}

int GridLayoutGroup::columnsFor(float width) const {
    if (columns > 0) return columns;
    // n cells have only n - 1 gaps, so one gap is added before dividing: 320 wide with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3 columns.
    float inner = width - padding.left - padding.right + cellSpacing.x;
    int fit = static_cast<int>(std::floor(inner / std::max(1.f, cellSize.x + cellSpacing.x)));
    // At least one column, since callers divide by the result.
    return std::max(1, fit);
}

void GridLayoutGroup::arrangeChildren(const Rect& rect) {
    auto children = layoutChildren();
    int perRow = columnsFor(rect.width);
    for (size_t i = 0; i < children.size(); ++i) {
        // Fills row by row: with 3 per row, the child at index 4 lands in column 1 of row 1.
        // Children are not measured here; each gets the cell size.
        int column = static_cast<int>(i) % perRow, row = static_cast<int>(i) / perRow;
        place(*children[i],
              padding.left + static_cast<float>(column) * (cellSize.x + cellSpacing.x),
              padding.top + static_cast<float>(row) * (cellSize.y + cellSpacing.y), cellSize.x,
              cellSize.y);
    }
}

Vec2 GridLayoutGroup::preferredSize(float width) {
    auto count = static_cast<int>(layoutChildren().size());
    int perRow = columnsFor(width);
    // Rounds up: 7 children at 3 per row make 3 rows. No children make 0 rows, which leaves just
    // the padding.
    int rows = (count + perRow - 1) / perRow;
    float height = padding.top + padding.bottom +
                   (rows > 0 ? static_cast<float>(rows) * cellSize.y +
                                   static_cast<float>(rows - 1) * cellSpacing.y
                             : 0);
    // A row that is not full claims only the cells it uses, so 2 children in a grid of 3 columns
    // ask for 2 cells and one gap.
    float used = static_cast<float>(std::min(count, perRow));
    float w = padding.left + padding.right +
              (used > 0 ? used * cellSize.x + (used - 1) * cellSpacing.x : 0);
    return {w, height};
}

void ContentSizeFitter::fitSize(const Rect& parent) {
    RectTransform& rect = rectTransformOf(gameObject());
    Rect current = rect.placeIn(parent);
    // A part that takes its content's width measures it in at least the room its parent gives:
    // measured in its own last width alone it would never grow past what it first got.
    float room = fitWidth ? std::max(parent.width, current.width) : current.width;
    Vec2 wanted;
    {
        Measuring measuring;
        wanted = preferredSizeOf(gameObject(), room);
        // Its height is the one its content takes at the width it gets.
        if (fitWidth && wanted.x != room) wanted.y = preferredSizeOf(gameObject(), wanted.x).y;
    }
    // sizeDelta is added to the span between the anchors, so the span is subtracted: stretched
    // over a parent 400 wide and wanting 300, the part gets -100. With anchors together the span
    // is 0 and sizeDelta is the size itself.
    float spanX = (rect.anchorMax.x - rect.anchorMin.x) * parent.width;
    float spanY = (rect.anchorMax.y - rect.anchorMin.y) * parent.height;
    if (fitWidth) rect.sizeDelta.x = wanted.x - spanX;
    if (fitHeight) rect.sizeDelta.y = wanted.y - spanY;
}

}  // namespace engine::ui
