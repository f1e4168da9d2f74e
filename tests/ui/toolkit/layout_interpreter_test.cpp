/*
 * Expands small node trees under a canvas and checks the rectangles, bound fields and control
 * behaviour that result. The fixture builds the canvas and looks parts up by their path below the
 * tree's root, with y growing downwards from the top edge. Rectangles are brought up to date by
 * engine::ui::layoutCanvases, so it has to run after a change and before a rectangle is read. The
 * placement table starts the engine afresh for each case and width, while the scroll list test
 * keeps one tree and lays it out again at each width.
 */
#include <functional>
#include <string>
#include <vector>

#include "../../engine/ui/ui_fixture.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_group.h"
#include "ui/toolkit/layout_interpreter.h"

namespace {

using namespace toolkit;
using engine::GameObject;
using engine::ui::Rect;

// The screen sizes a layout must hold at, in canvas units of a 1080-unit-high canvas.
struct Aspect {
    const char* name;
    float width;
};
// Each width is the height of 1080 times the ratio: 1080 * 4 / 3 = 1440 and 1080 * 5 / 4 = 1350.
constexpr Aspect kAspects[] = {{"16:9", 1920}, {"4:3", 1440}, {"5:4", 1350}};
constexpr float kHeight = 1080;

class LayoutInterpreterTest : public UiTest {
  protected:
    // A screen-like canvas (scaled to its height) holding the tree.
    GameObject& build(const Node& tree) {
        GameObject& root = canvas();
        auto* scaler = root.addComponent<engine::ui::CanvasScaler>();
        scaler->referenceResolution = {1920, 1080};
        // Matching the height alone gives a scale of 1080 / 1080 = 1 at each tested width, so
        // canvas units equal pixels and the expected numbers need no conversion.
        scaler->matchWidthOrHeight = 1;
        return expand(tree, root);
    }
    static Rect rectOf(GameObject& root, const std::string& path) {
        engine::Transform* part = root.transform().find(path);
        // A wrong path is recorded as a failure and yields an empty rectangle, so the test goes on
        // to its next case instead of following a null pointer.
        EXPECT_NE(part, nullptr) << path;
        return part ? engine::ui::rectTransformOf(part->gameObject()).worldRect() : Rect{};
    }
};

// The small tolerance takes up float rounding, since shares such as 160 * 500 / 700 have no exact
// value.
void expectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

TEST_F(LayoutInterpreterTest, TreesPlaceTheirPartsAtEveryAspect) {
    struct Case {
        const char* what;
        // A function rather than a finished tree, because each width expands a newly made one.
        std::function<Node()> tree;
        const char* part;  // path below the tree's root
        std::function<Rect(float width)> expected;
    };
    const Case cases[] = {
        {"flexible parts share the spare room",
         [] {
             return Row("Root",
                        {Space("A").width(100), Space("B").flex(1, 0), Space("C").width(200)})
                 .padding(10)
                 .spacing(5);
         },
         "B",
         [](float w) {
             // B starts after the padding, A and one gap: 10 + 100 + 5 = 115. The fixed parts take
             // 20 + 10 + 300 = 330, which leaves B 1590 at a width of 1920.
             return Rect{115, 10, w - 330, kHeight - 20};
         }},
        {"short of room, parts give up what they have above their minimums in proportion",
         [] {
             return Row("Root",
                        {Space("A").width(800).min(300, -1), Space("B").width(800).min(600, -1)});
         },
         "B",
         [](float w) {
             // A can give up 500 and B 200, so a shortage is split 500 to 200. At 1440 the row is
             // 160 short: A loses 114.29 and ends at 685.71, B loses 45.71 and keeps 754.29, and
             // together they fill 1440. At 1920 nothing is short and both keep 800.
             float need = std::max(0.f, 1600 - w), a = 800 - need * 500 / 700;
             return Rect{a, 0, 800 - need * 200 / 700, kHeight};
         }},
        {"no part shrinks below its minimum",
         [] {
             return Row("Root",
                        {Space("A").width(1000).min(700, -1), Space("B").width(1000).min(700, -1)});
         },
         "B",
         [](float w) {
             // At 1440 each part shrinks to 720. At 1350 half would be 675, below the minimum, so
             // both stay at 700 and the row runs 50 past the edge.
             float each = std::max(700.f, w / 2);
             return Rect{each, 0, each, kHeight};
         }},
        {"a container gives way down to its children's minimums",
         [] {
             return Row("Root", {Row("Inner", {Space("A").width(800).min(200, -1),
                                               Space("B").width(800).min(200, -1)}),
                                 Space("C").width(400).min(400, -1)});
         },
         "Inner/B",
         [](float w) {
             // The three parts want 2000 and C cannot shrink, so A and B share the shortage
             // equally. At 1440 that is 560, or 280 each, leaving 520. Inner must pass its
             // children's minimums upwards for this to work.
             float each = 800 - std::max(0.f, 2000 - w) / 2;
             return Rect{each, 0, each, kHeight};
         }},
        {"a column keeps its padding and spacing",
         [] {
             return Column("Root", {Space("A").height(100), Space("B").height(50)})
                 .padding(20, 30, 40, 50)
                 .spacing(7);
         },
         "B",
         [](float w) {
             // The padding goes left, top, right, bottom: x is 20, y is 30 + 100 + 7 = 137, and
             // the width loses 20 + 40 = 60.
             return Rect{20, 137, w - 60, 50};
         }},
        {"a centred stack keeps its child's size",
         [] { return Stack("Root", {Space("Panel").size(960, 600)}).align(Align::Center); },
         "Panel",
         [](float w) {
             // The panel is centred both ways: y is (1080 - 600) / 2 = 240, and x is 195 at a
             // width of 1350.
             return Rect{(w - 960) / 2, 240, 960, 600};
         }},
        {"a bar anchored to the top spans the width at its own height",
         [] {
             return Stack("Root",
                          {Row("Bar", {Space("X").width(50)}).anchor(Edge::Top).height(96)});
         },
         "Bar",
         [](float w) {
             // The only child is 50 wide, so the full width comes from the anchor and not from the
             // content.
             return Rect{0, 0, w, 96};
         }},
        {"a corner widget keeps its size and margins",
         [] {
             return Stack("Root",
                          {Space("Badge").size(200, 80).anchor(Edge::BottomRight, {0, 0, 30, 20})});
         },
         "Badge",
         [](float w) {
             // The margins of 30 and 20 apply at the right and bottom: x is w - 30 - 200 and y is
             // 1080 - 20 - 80 = 980.
             return Rect{w - 230, kHeight - 100, 200, 80};
         }},
        {"a long caption stays inside its button",
         [] {
             return Row("Root", {Button("A caption far longer than its button could ever show")
                                     .name("Button")
                                     .width(200)});
         },
         "Button/Label",
         [](float) {
             // The label is inset by 16 at the sides and 8 above and below, so 200 - 32 = 168 is
             // left however long the text is.
             return Rect{16, 8, 168, kHeight - 16};
         }},
        {"a grid puts as many cells on a row as fit",
         [] {
             std::vector<Node> cells;
             for (int i = 0; i < 10; ++i)
                 cells.push_back(Space("Cell " + std::to_string(i)));
             return Grid("Root", std::move(cells)).cells(300, 200).spacing(20).padding(10);
         },
         "Cell 6",
         [](float w) {
             // n cells need 300n, n - 1 gaps of 20 and 20 of padding, which comes to 320n. At 1920
             // six fit and cell 6 opens the second row at (10, 230); at 1440 four fit and it is
             // third in that row, at (650, 230).
             int perRow = static_cast<int>(w / 320);
             return Rect{10.f + static_cast<float>(6 % perRow) * 320,
                         10.f + static_cast<float>(6 / perRow) * 220, 300, 200};
         }},
        {"nested rows flex within their column",
         [] {
             return Column(
                 "Root",
                 {Row("Top", {Space("Left").flex(1, 0), Space("Right").flex(3, 0)}).height(100),
                  Space("Rest").flex(0, 1)});
         },
         "Top/Right",
         [](float w) {
             // The spare width is split 1 to 3, so at 1920 Right starts at 480 and is 1440 wide.
             return Rect{w / 4, 0, w * 3 / 4, 100};
         }},
    };
    for (const Case& c : cases)
        for (const Aspect& aspect : kAspects) {
            SCOPED_TRACE(std::string(c.what) + " at " + aspect.name);
            // Both resets come before build(), so no object or canvas of the previous case takes
            // part in this layout.
            engine::Runtime::reset();
            engine::ui::resetCanvasLayer();
            GameObject& root = build(c.tree());
            engine::ui::layoutCanvases(static_cast<int>(aspect.width), static_cast<int>(kHeight));
            expectNear(rectOf(root, c.part), c.expected(aspect.width));
        }
}

TEST_F(LayoutInterpreterTest, AScrollListInAColumnRepeatsItsRowAndScrollsToItsEnd) {
    GameObject& root = build(
        Column("Root", {
                           Label("Title").name("Title").height(60),
                           ScrollList("List", Row("Entry", {Label("entry").unlocalized().flex(1, 0),
                                                            Bar("Form").width(200)})
                                                  .height(40))
                               .spacing(4)
                               .flex(0, 1),
                       }));
    auto* rows = root.transform().find("List")->gameObject().getComponent<ScrollListRows>();
    ASSERT_NE(rows, nullptr);
    // The callback gets each row with its index, which makes a row's text tell which entry it
    // shows.
    rows->fill(100, [](GameObject& row, int index) {
        row.getComponentInChildren<engine::ui::Text>()->setText(std::to_string(index));
    });
    ASSERT_EQ(rows->rows().size(), 100u);
    EXPECT_EQ(rows->rows()[7]->getComponentInChildren<engine::ui::Text>()->text(), "7");

    for (const Aspect& aspect : kAspects) {
        SCOPED_TRACE(aspect.name);
        auto* scroll =
            root.transform().find("List")->gameObject().getComponent<engine::ui::ScrollRect>();
        // The thumb stays on its track at either end.
        auto thumbOnTrack = [&] {
            Rect track = rectOf(root, "List/Scrollbar");
            Rect thumb = root.transform()
                             .find("List/Scrollbar")
                             ->gameObject()
                             .getComponent<engine::ui::Slider>()
                             ->handleRect->worldRect();
            EXPECT_GE(thumb.y, track.y);
            EXPECT_LE(thumb.y + thumb.height, track.y + track.height);
            EXPECT_GT(thumb.height, 0);
        };
        // A normalized position of 1 is the top of the list and 0 its bottom.
        scroll->setVerticalNormalizedPosition(1);
        engine::ui::layoutCanvases(static_cast<int>(aspect.width), static_cast<int>(kHeight));
        thumbOnTrack();
        // The title takes 60 of the height, leaving 1020. A hundred rows of 40 with 99 gaps of 4
        // make 4396, so 3376 overflows.
        float listHeight = kHeight - 60, contentHeight = 100 * 40 + 99 * 4;
        EXPECT_NEAR(scroll->overflow().y, contentHeight - listHeight, 0.01f);
        // Rows take the list's width beside the scrollbar.
        expectNear(engine::ui::rectTransformOf(*rows->rows()[1]).worldRect(),
                   {0, 60 + 44, aspect.width - 24, 40});
        // Form sits at the right end of the row, which is 24 narrower than the canvas: w - 24 -
        // 200 = w - 224.
        expectNear(rectOf(*rows->rows()[1], "Form"), {aspect.width - 224, 60 + 44, 200, 40});

        scroll->setVerticalNormalizedPosition(0);
        engine::ui::layoutCanvases(static_cast<int>(aspect.width), static_cast<int>(kHeight));
        Rect last = engine::ui::rectTransformOf(*rows->rows().back()).worldRect();
        EXPECT_NEAR(last.y + last.height, kHeight, 0.01f);
        // The scrollbar counts from the top while the scroll position counts from the bottom, so
        // position 0 is value 1 here.
        auto* bar = root.transform()
                        .find("List/Scrollbar")
                        ->gameObject()
                        .getComponent<engine::ui::Slider>();
        EXPECT_FLOAT_EQ(bar->value(), 1);  // the thumb follows the view to the bottom
        thumbOnTrack();
    }

    engine::GameObject& scrollbar = root.transform().find("List/Scrollbar")->gameObject();
    EXPECT_TRUE(scrollbar.activeSelf());

    // Three rows need 3 * 40 + 2 * 4 = 128, far below the 1020 of the list.
    rows->fill(3);
    EXPECT_EQ(rows->rows().size(), 3u);  // the rest are hidden, kept for the next fill
    // Rows that fit need no scrollbar.
    engine::ui::layoutCanvases(1920, static_cast<int>(kHeight));
    EXPECT_FALSE(scrollbar.activeSelf());
    // Filling up again must bring the scrollbar back, so hiding it is not final.
    rows->fill(100);
    engine::ui::layoutCanvases(1920, static_cast<int>(kHeight));
    EXPECT_TRUE(scrollbar.activeSelf());
}

// A component whose fields a tree fills.
class Card : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Button> accept;
    engine::Ref<engine::ui::Text> acceptCaption;
    engine::Ref<engine::ui::Image> health;
    engine::Ref<engine::GameObject> pages;
};

TEST_F(LayoutInterpreterTest, PartsBindTheFieldsOfTheComponentAboveThem) {
    // The parts name fields of Card, which with<Card>() puts on the column above them. One part
    // can fill several fields: the button binds both itself and the text of its label.
    GameObject& root = build(
        Column(
            "Card",
            {
                Label("_ui_accept").name("Title").bind(&Card::title),
                Button("_ui_cancel").name("Accept").bind(&Card::accept).bind(&Card::acceptCaption),
                Bar("Health").bind(&Card::health),
            })
            .with<Card>());
    auto* card = root.getComponent<Card>();
    ASSERT_NE(card, nullptr);
    // The label's component is a ui::TextZanth, held by the field as engine::ui::Text.
    EXPECT_EQ(card->title.get(),
              root.transform().find("Title")->gameObject().getComponent<ui::TextZanth>());
    EXPECT_EQ(&card->accept->gameObject(), &root.transform().find("Accept")->gameObject());
    EXPECT_EQ(&card->acceptCaption->gameObject(),
              &root.transform().find("Accept/Label")->gameObject());
    EXPECT_EQ(card->health->type, engine::ui::Image::Type::Filled);
}

// A component with one field per control.
class Controls : public engine::Component {
  public:
    engine::Ref<engine::ui::Toggle> sound;
    engine::Ref<engine::ui::Slider> volume;
    engine::Ref<engine::ui::Dropdown> language;
    engine::Ref<engine::ui::InputField> clubName;
    engine::Ref<engine::ui::Slider> level;
};

TEST_F(LayoutInterpreterTest, ControlsComeWiredToTheirOwnParts) {
    GameObject& root =
        build(Column("Options",
                     {
                         Toggle("_ui_accept").name("Sound").bind(&Controls::sound),
                         Slider("Volume").height(24).bind(&Controls::volume),
                         Dropdown("Language").bind(&Controls::language),
                         InputField("_ui_cancel").name("Club Name").bind(&Controls::clubName),
                         Meter("Level").height(24).bind(&Controls::level),
                     })
                  .with<Controls>());
    auto* controls = root.getComponent<Controls>();
    // Checked together first, because everything below follows these references.
    ASSERT_TRUE(controls->sound && controls->volume && controls->language && controls->clubName &&
                controls->level);

    // Switched off and then on, so the graphic is seen to follow both ways whatever state the
    // toggle began in.
    controls->sound->setIsOn(false);
    EXPECT_FALSE(controls->sound->graphic->enabled());
    controls->sound->setIsOn(true);
    EXPECT_TRUE(controls->sound->graphic->enabled());
    // A click on the caption switches the toggle, as one on its box does.
    auto* events = GameObject::create("Events")->addComponent<engine::ui::EventSystem>();
    engine::ui::layoutCanvases(1920, 1080);
    const Rect toggleRect = rectOf(root, "Sound");
    // The point lies 4 units inside the right edge at half height, on the caption and away from
    // the box. The toggle was left on above, so one click must turn it off. The layout before it
    // gives the toggle the rectangle that is aimed at.
    events->click({toggleRect.x + toggleRect.width - 4, toggleRect.y + toggleRect.height / 2});
    EXPECT_FALSE(controls->sound->isOn());
    // A meter only shows its value: the focus and the pointer pass it by.
    EXPECT_FALSE(controls->level->isInteractable());
    EXPECT_EQ(controls->level->handleRect.get(), nullptr);

    // The fill is sized by its right anchor, so a value of 0.25 puts that anchor at a quarter of
    // the width.
    controls->volume->setValue(0.25f);
    EXPECT_FLOAT_EQ(controls->volume->fillRect->anchorMax.x, 0.25f);
    EXPECT_EQ(&controls->volume->fillRect->gameObject(),
              &root.transform().find("Volume/Fill")->gameObject());
    // The two end values are where a knob centred on the end of the track would stick out.
    for (float value : {0.f, 1.f}) {
        controls->volume->setValue(value);
        engine::ui::layoutCanvases(1920, 1080);
        Rect knob = controls->volume->handleRect->worldRect(), track = rectOf(root, "Volume");
        EXPECT_GE(knob.x, track.x) << value;  // the knob stays on its slider
        EXPECT_LE(knob.x + knob.width, track.x + track.width) << value;
    }

    controls->language->addOptions(std::vector<std::string>{"English", "Español"});
    // Options count from 0, so 1 picks the second one.
    controls->language->setValue(1);
    EXPECT_EQ(controls->language->captionText->text(), "Español");

    // Typed markup must be shown as it is, not turned into bold text, and the placeholder gives
    // way once there is text.
    controls->clubName->setText("<b>Bold</b> Club");
    EXPECT_EQ(controls->clubName->textComponent->shownText(), "<b>Bold</b> Club");  // plain
    EXPECT_FALSE(controls->clubName->placeholder->enabled());
}

TEST_F(LayoutInterpreterTest, TabsShowOnlyThePageOfTheToggleThatIsOn) {
    // Each page object is named after its content, and its tab adds "Tab" to that name, which
    // gives the paths used below. The first page is open without any toggle being set.
    GameObject& root = build(Tabs("Tabs", {
                                              Page("_ui_accept", Space("First")),
                                              Page("_ui_cancel", Space("Second")),
                                          }));
    GameObject& first = root.transform().find("Pages/First")->gameObject();
    GameObject& second = root.transform().find("Pages/Second")->gameObject();
    EXPECT_TRUE(first.activeSelf());
    EXPECT_FALSE(second.activeSelf());
    auto* secondTab = root.transform()
                          .find("Tab Bar/Second Tab")
                          ->gameObject()
                          .getComponent<engine::ui::Toggle>();
    // Only the second toggle is touched; the first page must close because its own toggle gives
    // way.
    secondTab->setIsOn(true);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_TRUE(second.activeSelf());
}

}  // namespace
