/*
 * Builds small canvases and checks what the layout and drawing pass makes of them: rectangles,
 * drawing order, clipping, text sizes and how often a layout is redone. Most tests follow one
 * path: objects are made with the fixture's canvas() and child(), collectCanvases lays them out
 * for a screen size and fills a draw list, and quads() or textRuns() pick out the commands to
 * compare. Tests about placing alone call layoutCanvases and read the rectangles directly. A draw
 * list used for a second pass has to be cleared first, or the old commands are counted again. Text
 * heights are compared with what the label itself measures at the expected width, so they do not
 * depend on a font.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/sorting_layers.h"
#include "engine/render/text_metrics.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

using namespace engine::ui;
using engine::render::DrawList;
using engine::render::Quad;

namespace {

// One row of the anchor test: the five settings of a rectangle and where it must land in a parent
// of 400 by 200.
struct PlaceCase {
    Vec2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;
};

// Copies the quads out in drawing order, so indexes in the tests tell what is drawn first, and the
// copies outlive a clear() of the list. Text runs are skipped.
std::vector<Quad> quads(const DrawList& list) {
    std::vector<Quad> out;
    for (const auto& command : list.commands)
        if (auto* q = std::get_if<Quad>(&command)) out.push_back(*q);
    return out;
}

std::vector<engine::render::TextRun> textRuns(const DrawList& list) {
    std::vector<engine::render::TextRun> out;
    for (const auto& command : list.commands)
        if (auto* run = std::get_if<engine::render::TextRun>(&command)) out.push_back(*run);
    return out;
}

// The pixel size of every text run the canvases draw on a screen of that size.
std::vector<float> pixelSizesDrawnAt(int width, int height) {
    // A fresh list on each call keeps the runs of an earlier screen size out of the result.
    DrawList list;
    collectCanvases(list, width, height);
    std::vector<float> sizes;
    for (const auto& run : textRuns(list))
        sizes.push_back(run.style.pixelSize);
    return sizes;
}

}  // namespace

class CanvasPassTest : public UiTest {};

TEST_F(CanvasPassTest, RectanglesFollowAnchorsPivotPositionAndSize) {
    // Along each axis the size is the anchor span plus sizeDelta, and the pivot point of the
    // rectangle sits at the anchor plus the position. Second row: x is 0.5 * 400 - 0.5 * 100 =
    // 150. Third row: x is 400 - 10 - 100 = 290. Fourth row: the anchors span the parent, so the
    // width is 400 - 20 = 380, with 10 left on either side. Last row: full width, and y is 200 -
    // 30 = 170.
    const PlaceCase cases[] = {
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {150, 75, 100, 50}},
        {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {290, 140, 100, 50}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 380, 160}},
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {0, 170, 400, 30}},
    };
    auto& root = canvas();
    auto& parent = child(root, "Parent", {0, 0, 400, 200});
    for (const PlaceCase& c : cases) {
        auto& object = child(parent, "Case", {0, 0, 0, 0});
        RectTransform& rect = rectTransformOf(object);
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.anchoredPosition = c.position;
        rect.sizeDelta = c.size;
        // Read without a layout pass: the rectangle follows directly from the fields just set and
        // the parent.
        EXPECT_EQ(rect.worldRect(), c.expected);
    }
}

TEST_F(CanvasPassTest, ScalerMapsTheReferenceResolutionToTheTarget) {
    auto& root = canvas();
    auto* scaler = root.addComponent<CanvasScaler>();
    scaler->referenceResolution = {1920, 1080};
    // 1 scales by height, 0 by width. Here both would give 540 / 1080 = 0.5, so this half checks
    // the scaling and the next one checks the choice of axis.
    scaler->matchWidthOrHeight = 1;
    auto& box = child(root, "Box", {960, 540, 960, 540});
    box.addComponent<Image>();
    DrawList list;
    collectCanvases(list, 960, 540);
    auto drawn = quads(list);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].rect, (Rect{480, 270, 480, 270}));
    // Matching the width on a narrower, taller screen.
    scaler->matchWidthOrHeight = 0;
    list.clear();
    // By width the scale is 960 / 1920 = 0.5 as before. By height it would be 1, and the box would
    // land at 960, 540.
    collectCanvases(list, 960, 1080);
    EXPECT_EQ(quads(list)[0].rect, (Rect{480, 270, 480, 270}));
}

TEST_F(CanvasPassTest, CanvasesDrawByLayerThenOrderAndOverrideSortingTakesItsOwnPlace) {
    // The order of this list is the drawing order, so everything in Back comes before everything
    // in Front, whatever the canvases' own orders are.
    engine::SortingLayers::configure({"Default", "Back", "Front"});
    // The red channel serves as a name tag: each image gets its own value, and the list of reds
    // read back is the drawing order.
    auto color = [](float r) { return engine::Color(r, 0, 0, 1); };
    auto& front = canvas("Front", 0);
    front.getComponent<Canvas>()->setSortingLayerName("Front");
    child(front, "F", {0, 0, 10, 10}).addComponent<Image>()->color = color(0.1f);
    auto& backHigh = canvas("BackHigh", 5);
    backHigh.getComponent<Canvas>()->setSortingLayerName("Back");
    child(backHigh, "BH", {0, 0, 10, 10}).addComponent<Image>()->color = color(0.2f);
    auto& backLow = canvas("BackLow", -3);
    backLow.getComponent<Canvas>()->setSortingLayerName("Back");
    child(backLow, "BL", {0, 0, 10, 10}).addComponent<Image>()->color = color(0.3f);
    // A nested canvas that overrides sorting goes to the front layer's top; without the
    // override it draws with its parent.
    auto& nested = child(backLow, "Nested", {0, 0, 10, 10});
    auto* nestedCanvas = nested.addComponent<Canvas>();
    nestedCanvas->overrideSorting = true;
    nestedCanvas->setSortingLayerName("Front");
    nestedCanvas->sortingOrder = 1;
    child(nested, "N", {0, 0, 10, 10}).addComponent<Image>()->color = color(0.4f);
    auto& inline_ = child(backLow, "Inline", {0, 0, 10, 10});
    inline_.addComponent<Canvas>();
    child(inline_, "I", {0, 0, 10, 10}).addComponent<Image>()->color = color(0.5f);

    DrawList list;
    collectCanvases(list, 100, 100);
    std::vector<float> order;
    for (const Quad& q : quads(list))
        order.push_back(q.color.r);
    // In Back, order -3 draws first with its image 0.3 and its inline canvas 0.5, then order 5
    // with 0.2. In Front, order 0 gives 0.1 and the nested canvas with order 1 gives 0.4. The
    // canvases are created in another order, so creation order cannot pass by chance. Exact
    // comparison works because the same literals went in.
    EXPECT_EQ(order, (std::vector<float>{0.3f, 0.5f, 0.2f, 0.1f, 0.4f}));
    // The layers are shared by the whole process; left as they are, they would change the sorting
    // in later tests.
    engine::SortingLayers::reset();
}

TEST_F(CanvasPassTest, GroupsFadeInactiveObjectsVanishAndScrollViewsClip) {
    auto& root = canvas();
    auto& faded = child(root, "Faded", {0, 0, 100, 100});
    faded.addComponent<CanvasGroup>()->alpha = 0.5f;
    auto& inner = child(faded, "Inner", {0, 0, 50, 50});
    // Alphas of nested groups multiply, on the object that carries the inner group as well: 0.5 *
    // 0.5 = 0.25.
    inner.addComponent<CanvasGroup>()->alpha = 0.5f;
    inner.addComponent<Image>();
    auto& hidden = child(root, "Hidden", {0, 0, 10, 10});
    hidden.addComponent<Image>();
    hidden.setActive(false);

    auto& view = child(root, "View", {200, 0, 100, 100});
    auto* scroll = view.addComponent<ScrollRect>();
    view.addComponent<RectMask2D>();
    auto& content = child(view, "Content", {0, 0, 100, 300});
    scroll->content = engine::Ref<RectTransform>(&rectTransformOf(content));
    // The content is 300 tall in a view of 100, and this row covers 250 to 300, outside the view
    // while the list is at its top.
    auto& last = child(content, "Last", {0, 250, 100, 50});
    last.addComponent<Image>();

    DrawList list;
    collectCanvases(list, 1920, 1080);
    auto drawn = quads(list);
    ASSERT_EQ(drawn.size(), 1u);  // the last row lies below the view
    EXPECT_FLOAT_EQ(drawn[0].color.a, 0.25f);

    // 1 is the top and 0 the bottom. The content moves up by the overflow, 300 - 100 = 200, which
    // brings the row from y 250 to 50.
    scroll->setVerticalNormalizedPosition(0);  // scrolled to the bottom
    list.clear();
    collectCanvases(list, 1920, 1080);
    drawn = quads(list);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1].rect, (Rect{200, 50, 100, 50}));
    EXPECT_TRUE(drawn[1].clip.enabled);
    // The clip is the rectangle of the view with the mask, not that of the content or the row.
    EXPECT_EQ(drawn[1].clip.rect, (Rect{200, 0, 100, 100}));
    EXPECT_FLOAT_EQ(scroll->overflow().y, 200);
}

// A picture whose sprite is missing leaves no white block; a tinted one and a plain block draw.
TEST_F(CanvasPassTest, APictureWithoutItsSpriteDrawsNothingUnlessTinted) {
    auto& root = canvas();
    auto* missing = child(root, "Missing", {0, 0, 10, 10}).addComponent<Image>();
    missing->hiddenWithoutSprite = true;
    auto* tinted = child(root, "Tinted", {20, 0, 10, 10}).addComponent<Image>();
    tinted->hiddenWithoutSprite = true;
    tinted->color = engine::Color(0.8f, 0.2f, 0.2f);
    child(root, "Block", {40, 0, 10, 10}).addComponent<Image>();

    DrawList list;
    collectCanvases(list, 1920, 1080);
    auto drawn = quads(list);
    // The three images stand at x 0, 20 and 40, so the positions below tell which of them was
    // skipped.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].rect, (Rect{20, 0, 10, 10}));
    EXPECT_EQ(drawn[1].rect, (Rect{40, 0, 10, 10}));
}

TEST_F(CanvasPassTest, LayoutGroupsStackChildrenAndFittersGrowTheirContent) {
    auto& root = canvas();
    auto& list = child(root, "List", {0, 0, 300, 10});
    auto* column = list.addComponent<VerticalLayoutGroup>();
    // Padding takes 10 from each side, so the children get 300 - 20 = 280 in width, although the
    // rows were made 50 wide. The first row starts at y 10 and the second at 10 + 40 + 5 = 55.
    column->padding = {10, 10, 10, 10};
    column->spacing = 5;
    // Without the fitter the list would keep its height of 10, whatever its children need.
    list.addComponent<ContentSizeFitter>();
    for (int i = 0; i < 3; ++i) {
        auto& row = child(list, "Row", {0, 0, 50, 40});
        row.addComponent<Image>();
    }
    auto& text = child(list, "Text", {0, 0, 0, 0});
    auto* label = text.addComponent<Text>();
    label->fontSize = 20;
    label->setText("one two three four five six seven eight nine ten");  // wraps in 280
    layoutCanvases(1920, 1080);
    Rect first = rectTransformOf(list.transform().child(0)->gameObject()).worldRect();
    EXPECT_EQ(first, (Rect{10, 10, 280, 40}));
    Rect second = rectTransformOf(list.transform().child(1)->gameObject()).worldRect();
    EXPECT_EQ(second, (Rect{10, 55, 280, 40}));
    float textHeight = label->preferredHeight(280);
    EXPECT_GT(textHeight, 24);  // more than one line
    // Four children have three gaps between them: padding 10, rows 120, gaps 15, the text, padding
    // 10.
    EXPECT_FLOAT_EQ(rectTransformOf(list).worldRect().height,
                    10 + 3 * 40 + 3 * 5 + textHeight + 10);
}

// A part that takes its content's width starts at none; measured in its own width alone it
// would stay there, its text cut to nothing.
TEST_F(CanvasPassTest, AFitterThatTakesItsContentsWidthGrowsToTheWholeText) {
    auto& root = canvas();
    auto& label = child(root, "Label", {100, 100, 0, 0});
    auto* text = label.addComponent<Text>();
    text->fontSize = 20;
    text->setText("Structure level");
    auto* fitter = label.addComponent<ContentSizeFitter>();
    // A fitter fits the height by itself; the width has to be asked for.
    fitter->fitWidth = true;
    // The second pass starts from the size the first one left, so the result must be right at once
    // and then hold still.
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        layoutCanvases(1920, 1080);
        Rect placed = rectTransformOf(label).worldRect();
        EXPECT_FLOAT_EQ(placed.width, text->preferredWidth());
        EXPECT_FLOAT_EQ(placed.height, text->preferredHeight(text->preferredWidth()));
    }
}

// A wrapped text in a narrow column of a wide row was measured at the whole row's width: one
// line tall, its other lines cut off or drawn over the row below.
TEST_F(CanvasPassTest, ARowIsAsTallAsAWrappedTextAtItsColumnsWidth) {
    auto& root = canvas();
    auto& list = child(root, "List", {0, 0, 600, 10});
    list.addComponent<VerticalLayoutGroup>();
    list.addComponent<ContentSizeFitter>();
    auto& row = child(list, "Row", {0, 0, 0, 0});
    row.addComponent<HorizontalLayoutGroup>();
    auto& column = child(row, "Column", {0, 0, 0, 0});
    auto* text = column.addComponent<Text>();
    text->fontSize = 20;
    text->setText("one two three four five six seven eight nine ten");
    // Fixes the column at 120 in place of the width the text would like on one line.
    column.addComponent<LayoutElement>()->preferredWidth = 120;
    auto& after = child(list, "After", {0, 0, 50, 40});
    after.addComponent<Image>();
    layoutCanvases(1920, 1080);
    const float wrapped = text->preferredHeight(120);
    // Guards the test itself: if both widths gave the same height, the checks below could not tell
    // which width was used to measure.
    ASSERT_GT(wrapped, text->preferredHeight(600));  // it wraps in its column only
    EXPECT_FLOAT_EQ(rectTransformOf(column).worldRect().height, wrapped);
    EXPECT_FLOAT_EQ(rectTransformOf(row).worldRect().height, wrapped);
    // The list starts at y 0 without padding or spacing, so the next row begins exactly where the
    // wrapped text ends.
    EXPECT_FLOAT_EQ(rectTransformOf(after).worldRect().y, wrapped);
}

// A card asking for more width than its list has is laid out at the list's width: its height is
// the one its wrapped text takes there, not at the width it asked for.
TEST_F(CanvasPassTest, ACardWiderThanItsListTakesTheHeightOfItsTextAtTheListsWidth) {
    auto& root = canvas();
    auto& list = child(root, "List", {0, 0, 200, 10});
    // Both groups have to control the width: the list hands its 200 to the card, and the card
    // hands them on to its text.
    list.addComponent<VerticalLayoutGroup>()->childControlWidth = true;
    list.addComponent<ContentSizeFitter>();
    auto& card = child(list, "Card", {0, 0, 0, 0});
    card.addComponent<VerticalLayoutGroup>()->childControlWidth = true;
    card.addComponent<LayoutElement>()->preferredWidth = 400;
    auto* text = child(card, "Text", {0, 0, 0, 0}).addComponent<Text>();
    text->fontSize = 20;
    text->setText("one two three four five six seven eight nine ten");
    layoutCanvases(1920, 1080);
    const float wrapped = text->preferredHeight(200);
    // The text must need more lines at 200 than at the 400 the card asks for, or a measure at the
    // wrong width would pass unnoticed.
    ASSERT_GT(wrapped, text->preferredHeight(400));
    EXPECT_FLOAT_EQ(rectTransformOf(card).worldRect().width, 200);
    EXPECT_FLOAT_EQ(rectTransformOf(card).worldRect().height, wrapped);
}

// A row narrower than its texts squeezes those that may shrink; each is as tall as it wraps at
// its share.
TEST_F(CanvasPassTest, ASqueezedTextInARowTakesTheHeightItWrapsTo) {
    auto& root = canvas();
    auto& row = child(root, "Row", {0, 0, 300, 0});
    row.addComponent<HorizontalLayoutGroup>();
    row.addComponent<ContentSizeFitter>();
    Text* texts[2];
    for (Text*& text : texts) {
        auto& label = child(row, "Text", {0, 0, 0, 0});
        // The minimum lies below the preferred width, which is what lets the row squeeze the
        // label.
        label.addComponent<LayoutElement>()->minWidth = 50;
        text = label.addComponent<Text>();
        text->fontSize = 20;
        text->setText("one two three four five six seven eight nine ten");
    }
    layoutCanvases(1920, 1080);
    // Two equal texts share 300, so each gets 150, and each must want more than that for any
    // squeezing to happen.
    ASSERT_GT(texts[0]->preferredWidth(), 150);
    const float wrapped = texts[0]->preferredHeight(150);
    // Rules out a height measured at the full width of the row.
    ASSERT_GT(wrapped, texts[0]->preferredHeight(300));
    for (Text* text : texts)
        EXPECT_FLOAT_EQ(rectTransformOf(text->gameObject()).worldRect().height, wrapped);
    EXPECT_FLOAT_EQ(rectTransformOf(row).worldRect().height, wrapped);
}

namespace {

// Glyphs of whole pixels, as a real font at a small size: half the size rounded up, plus one.
struct WholePixelMetrics : engine::render::TextMetrics {
    // Counts bytes, which equals letters for the plain ASCII text used here. At size 14 a letter
    // takes 7 + 1 = 8 pixels, at 9.33 it takes 5 + 1 = 6: the width shrinks more slowly than the
    // size.
    float advance(const engine::render::FontStyle& style, std::string_view utf8) const override {
        return static_cast<float>(utf8.size()) * (std::ceil(style.pixelSize / 2) + 1);
    }
    // Rounded up to whole pixels as well: size 14 gives 16.8, so 17.
    float lineHeight(const engine::render::FontStyle& style) const override {
        return std::ceil(style.pixelSize * 1.2f);
    }
    float ascent(const engine::render::FontStyle& style) const override {
        return std::ceil(style.pixelSize * 0.8f);
    }
};

}  // namespace

// On a canvas drawn at two thirds, a label laid out by its canvas-unit measure was drawn wider
// than its box and cut to an ellipsis.
TEST_F(CanvasPassTest, ALabelSizedToItsTextIsDrawnWholeOnAScaledCanvas) {
    WholePixelMetrics metrics;
    // Text measuring now goes through this local object for the whole process, so it has to be
    // taken out again before the test returns.
    engine::render::setTextMetrics(&metrics);
    auto& root = canvas();
    auto* scaler = root.addComponent<CanvasScaler>();
    scaler->matchWidthOrHeight = 1;
    auto& row = child(root, "Row", {100, 100, 0, 30});
    row.addComponent<HorizontalLayoutGroup>();
    row.addComponent<ContentSizeFitter>()->fitWidth = true;
    auto& caption = child(row, "Caption", {0, 0, 0, 0});
    auto* label = caption.addComponent<Text>();
    label->fontSize = 14;
    // Makes a cut visible: a label too narrow for its text would draw other letters than the ones
    // set.
    label->fit = TextFit::Ellipsis;
    label->setText("Structure");
    // At 1280 by 720 the scale is two thirds. The nine letters measure 72 units at size 14, which
    // is 48 pixels, yet even at 9.33 pixels they need 9 * 6 = 54. The label therefore has to be
    // measured at the size it is drawn in, and measured again when the screen changes.
    for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
        SCOPED_TRACE(width);
        DrawList list;
        collectCanvases(list, width, height);
        std::string drawn;
        // The text may be split over several runs, so the pieces are joined before comparing.
        for (const auto& command : list.commands)
            if (auto* run = std::get_if<engine::render::TextRun>(&command)) drawn += run->text;
        EXPECT_EQ(drawn, "Structure");
    }
    // The metrics object dies with this function, while the canvas is still there for the fixture
    // to clear away.
    engine::render::setTextMetrics(nullptr);
}

// Small captions stay legible on a smaller screen: not under 11 pixels, unless set smaller, and
// on a tiny screen not more than half again their scaled size.
TEST_F(CanvasPassTest, SmallTextIsDrawnNoSmallerThanElevenPixelsWhereItCan) {
    // Each expected size is the scaled size, raised to the smallest of 11, the set size and 1.5
    // times the scaled size if that is larger. Size 12 on 720 lines scales to 8 and is raised to
    // 11. Size 9 scales to 6 and stops at 9. Size 12 on 360 lines scales to 4 and may grow to 6 at
    // most. Size 24 scales to 16 and needs no help.
    const struct {
        float fontSize;
        int width, height;
        float pixels;
    } cases[] = {
        {12, 1920, 1080, 12}, {12, 1280, 720, 11}, {24, 1280, 720, 16},
        {9, 1920, 1080, 9},   {9, 1280, 720, 9},   {12, 640, 360, 6},
    };
    auto& root = canvas();
    root.addComponent<CanvasScaler>()->matchWidthOrHeight = 1;
    auto& box = child(root, "Label", {0, 0, 400, 100});
    auto* label = box.addComponent<Text>();
    label->setText("Level");
    // One label serves all rows, so a size kept from an earlier row would show up here as well.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.fontSize) + " at " + std::to_string(c.height));
        label->fontSize = c.fontSize;
        std::vector<float> sizes = pixelSizesDrawnAt(c.width, c.height);
        ASSERT_EQ(sizes.size(), 1u);
        EXPECT_FLOAT_EQ(sizes[0], c.pixels);
    }
}

// Best fit shrinks a caption in canvas units; the smallest size it reaches is held legible on a
// smaller screen as a caption set at that size is.
TEST_F(CanvasPassTest, BestFitShrinksNoSmallerThanALegibleSize) {
    // The same pixels as for a caption set at size 12 in the test above: 12, then 8 raised to 11,
    // then 4 raised to 6.
    const struct {
        int width, height;
        float pixels;
    } cases[] = {{1920, 1080, 12}, {1280, 720, 11}, {640, 360, 6}};
    auto& root = canvas();
    root.addComponent<CanvasScaler>()->matchWidthOrHeight = 1;
    auto& box = child(root, "Label", {0, 0, 200, 40});
    auto* label = box.addComponent<Text>();
    label->fit = TextFit::BestFit;
    label->wrap = false;
    label->fontSize = 24;
    label->minFontSize = 12;
    // 60 wide letters on one line of 200 units leave about 3.3 units each, far too little even at
    // the minimum size, so the shrinking is bound to end at 12.
    label->setText(std::string(60, 'W'));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.height));
        std::vector<float> sizes = pixelSizesDrawnAt(c.width, c.height);
        // min_element on an empty vector gives end(), which must not be read, so an empty result
        // stops the test here.
        ASSERT_FALSE(sizes.empty());
        EXPECT_FLOAT_EQ(*std::min_element(sizes.begin(), sizes.end()), c.pixels);
    }
}

TEST_F(CanvasPassTest, TextDrawsRunsAtTheTargetScaleInsideItsRectangle) {
    auto& root = canvas();
    auto* scaler = root.addComponent<CanvasScaler>();
    scaler->matchWidthOrHeight = 1;
    auto& box = child(root, "Label", {100, 100, 800, 200});
    auto* label = box.addComponent<Text>();
    label->fontSize = 40;
    // Ties the first baseline to the top of the box, so the box's height does not enter into it.
    label->verticalAlignment = VerticalAlign::Top;
    label->setText("Hi <b>there</b>");
    DrawList list;
    collectCanvases(list, 960, 540);  // half size
    std::vector<engine::render::TextRun> runs = textRuns(list);
    // The bold tag ends one run and starts another; the tag itself is not drawn, and the space
    // before it stays with the first run.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "Hi ");
    EXPECT_FLOAT_EQ(runs[0].style.pixelSize, 20);
    EXPECT_FLOAT_EQ(runs[0].x, 50);
    // The box starts at 100 units, which is 50 pixels at half scale, and the ascent is 0.8 * 20 =
    // 16.
    EXPECT_FLOAT_EQ(runs[0].baseline, 50 + 16);  // the ascent of size 20
    EXPECT_TRUE(runs[1].style.bold);
}

namespace {

// A column laid out by a group: a label, a spacer and a marker whose place shows the layout.
struct Column {
    // These pointers own nothing. They point into the canvas of the current round and dangle once
    // that canvas is destroyed.
    engine::GameObject* panel = nullptr;
    VerticalLayoutGroup* group = nullptr;
    Text* label = nullptr;
    LayoutElement* spacer = nullptr;
    engine::GameObject* marker = nullptr;
};

// A named edit of the column. Being a plain function pointer, it takes lambdas without captures,
// so an edit reaches the objects through the Column it is given.
struct ChangeCase {
    const char* name;
    void (*change)(Column&);
};

}  // namespace

// Whatever a layout reads is seen to change on the next frame; nothing changed, nothing is
// laid out again.
TEST_F(CanvasPassTest, ALayoutIsRedoneOnlyWhenSomethingItReadsChanged) {
    // Each edit has to change the marker's rectangle as well as trigger a layout, since the test
    // compares both. Hiding the label pulls the marker up, a larger spacer pushes it down, and
    // scaling the panel changes its drawn size.
    const ChangeCase cases[] = {
        {"text", [](Column& c) { c.label->setText("one\ntwo"); }},
        {"font size", [](Column& c) { c.label->fontSize = 40; }},
        {"child hidden", [](Column& c) { c.label->gameObject().setActive(false); }},
        {"child added",
         [](Column& c) {
             auto* extra = engine::GameObject::create("Extra");
             extra->transform().setParent(&c.panel->transform(), false);
             rectTransformOf(*extra).sizeDelta = {10, 30};
             // Placed at the front, the new child pushes the marker down; added at the end, it
             // would leave the marker where it was.
             extra->transform().setAsFirstSibling();
         }},
        {"sibling order", [](Column& c) { c.marker->transform().setAsFirstSibling(); }},
        {"layout element", [](Column& c) { c.spacer->preferredHeight = 60; }},
        {"group padding", [](Column& c) { c.group->padding.top = 15; }},
        {"group spacing", [](Column& c) { c.group->spacing = 7; }},
        {"moved", [](Column& c) { rectTransformOf(*c.panel).anchoredPosition.x = 50; }},
        {"scaled",
         [](Column& c) {
             c.panel->transform().localScale = {2, 2, 1};
         }},
    };
    for (const ChangeCase& test : cases) {
        SCOPED_TRACE(test.name);
        // A new canvas for each edit, so that no edit builds on the one before.
        auto& root = canvas();
        Column c;
        c.panel = &child(root, "Panel", {0, 0, 300, 400});
        c.group = c.panel->addComponent<VerticalLayoutGroup>();
        // Keeps the spare height of the 400 tall panel from being shared out among the children,
        // so the marker's place follows from what stands above it.
        c.group->childForceExpandHeight = false;
        auto& label = child(*c.panel, "Label", {0, 0, 0, 0});
        c.label = label.addComponent<Text>();
        c.label->fontSize = 20;
        c.label->setText("one");
        c.spacer = child(*c.panel, "Spacer", {0, 0, 0, 0}).addComponent<LayoutElement>();
        c.spacer->preferredHeight = 20;
        c.marker = &child(*c.panel, "Marker", {0, 0, 40, 40});
        c.marker->addComponent<Image>();

        DrawList list;
        // Two passes let the new canvas settle. The layout count is a running total, so the test
        // compares it with an earlier reading and not with zero.
        collectCanvases(list, 1920, 1080);
        collectCanvases(list, 1920, 1080);
        const size_t settled = canvasLayoutCount();
        list.clear();
        collectCanvases(list, 1920, 1080);
        EXPECT_EQ(canvasLayoutCount(), settled);
        ASSERT_EQ(quads(list).size(), 1u);
        const Rect before = quads(list)[0].rect;
        // The drawn quad and the rectangle the object reports must agree, otherwise the quad would
        // be no measure of the layout.
        EXPECT_EQ(before, rectTransformOf(*c.marker).pixelRect());

        test.change(c);
        list.clear();
        collectCanvases(list, 1920, 1080);
        // The count shows that a layout ran, and the moved quad shows that it used the new value.
        EXPECT_GT(canvasLayoutCount(), settled);
        ASSERT_EQ(quads(list).size(), 1u);
        EXPECT_NE(quads(list)[0].rect, before);
        // Once settled, no more layouts.
        collectCanvases(list, 1920, 1080);
        const size_t after = canvasLayoutCount();
        collectCanvases(list, 1920, 1080);
        EXPECT_EQ(canvasLayoutCount(), after);
        // Destroyed at once, because no frame runs between rounds: a marker left over from this
        // round would make the next one find two quads and stop.
        engine::destroyImmediate(&root);
    }
}

TEST_F(CanvasPassTest, ScreenSizeGroupsAndScrollingAreSeenWithoutOtherChanges) {
    auto& root = canvas();
    auto& panel = child(root, "Panel", {0, 0, 0, 0});
    // Stretched with a margin of 10 on each side, the panel depends on the screen size: at 800 by
    // 600 it is 780 by 580.
    rectTransformOf(panel).stretch(10, 10, 10, 10);
    auto* group = panel.addComponent<CanvasGroup>();
    panel.addComponent<Image>();
    auto& view = child(root, "View", {0, 0, 100, 100});
    auto* scroll = view.addComponent<ScrollRect>();
    view.addComponent<RectMask2D>();
    auto& content = child(view, "Content", {0, 0, 100, 300});
    scroll->content = engine::Ref<RectTransform>(&rectTransformOf(content));
    child(content, "Row", {0, 0, 100, 150}).addComponent<Image>();

    DrawList list;
    collectCanvases(list, 1920, 1080);
    list.clear();
    // Nothing but the screen size differs from the pass before, so a layout kept from 1920 by 1080
    // would show in the first quad.
    collectCanvases(list, 800, 600);
    ASSERT_EQ(quads(list).size(), 2u);
    EXPECT_EQ(quads(list)[0].rect, (Rect{10, 10, 780, 580}));

    // A group faded to nothing drops its quad from the list altogether, which makes the scrolled
    // row the first one.
    group->alpha = 0;
    list.clear();
    collectCanvases(list, 800, 600);
    ASSERT_EQ(quads(list).size(), 1u);
    EXPECT_EQ(quads(list)[0].rect, (Rect{0, 0, 100, 150}));

    // Half of the overflow of 300 - 100 = 200 moves the row to y -100. It still covers the view
    // down to 50, so it is drawn, and its quad keeps the full height although part of it lies
    // outside the view.
    scroll->setVerticalNormalizedPosition(0.5f);
    list.clear();
    collectCanvases(list, 800, 600);
    ASSERT_EQ(quads(list).size(), 1u);
    EXPECT_EQ(quads(list)[0].rect, (Rect{0, -100, 100, 150}));
}

// Rows a list shows are laid out and drawn; the others keep their places in the list but their
// insides wait until they scroll into view.
TEST_F(CanvasPassTest, AListLaysOutTheInsidesOfTheRowsInItsViewOnly) {
    auto& root = canvas();
    auto& view = child(root, "View", {0, 0, 100, 100});
    auto* scroll = view.addComponent<ScrollRect>();
    view.addComponent<RectMask2D>();
    auto& content = child(view, "Content", {0, 0, 100, 0});
    content.addComponent<VerticalLayoutGroup>();
    // The content starts with no height and grows to 10 * 50 = 500, which gives the view something
    // to scroll.
    content.addComponent<ContentSizeFitter>();
    scroll->content = engine::Ref<RectTransform>(&rectTransformOf(content));
    std::vector<engine::GameObject*> rows, cells;
    for (int i = 0; i < 10; ++i) {
        auto& row = child(content, "Row", {0, 0, 0, 0});
        // Gives the row its height without a look at its insides, so even a row whose cell has not
        // been laid out takes up its 50.
        row.addComponent<LayoutElement>()->preferredHeight = 50;
        row.addComponent<HorizontalLayoutGroup>()->childForceExpandWidth = true;
        auto& cell = child(row, "Cell", {0, 0, 0, 0});
        cell.addComponent<Image>();
        rows.push_back(&row);
        cells.push_back(&cell);
    }
    DrawList list;
    collectCanvases(list, 1920, 1080);
    auto drawn = quads(list);
    // The view of 100 holds two rows of 50, and each visible row draws the image of its one cell.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1].rect, (Rect{0, 50, 100, 50}));
    // The cell was made with no size, and a layout of its row would have stretched it; a size
    // still at zero proves that the row's insides were left alone.
    EXPECT_EQ(rectTransformOf(*cells[9]).sizeDelta, (Vec2{0, 0}));
    // Every row has its place, so that the focus can be brought to any of them.
    EXPECT_EQ(worldRectOf(*rows[9]), (Rect{0, 450, 100, 50}));

    // Scrolls just far enough to show the whole row: its end at 500 meets the lower edge of the
    // view, so the content moves up by 400 and the row lands at 450 - 400 = 50.
    scroll->reveal(*rows[9]);
    list.clear();
    collectCanvases(list, 1920, 1080);
    drawn = quads(list);
    // Now the ninth and tenth rows are in view, and the rows above them are no longer drawn.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1].rect, (Rect{0, 50, 100, 50}));
    EXPECT_EQ(rectTransformOf(*cells[9]).worldRect(), (Rect{0, 50, 100, 50}));
}
