// The part rules of the screen check, each shown failing on a small broken panel and quiet on
// the same panel mended.

#include "screen_faults.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game_mode/game_core_fixture.h"
#include "engine/render/text_metrics.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "ui/toolkit/layout_interpreter.h"
#include "ui/toolkit/layout_tree.h"
#include "ui/toolkit/palette.h"

namespace {

using namespace toolkit;
using screen_faults::Rule;

// A card whose code writes its score and clock and sets its crest.
class ScoreCard : public engine::Component {
  public:
    // Each ref is filled by a `bind` in the tree, so a case's `fill` may touch only the parts that
    // its own tree binds: a card built with `score()` alone has no clock or crest to write to.
    engine::Ref<engine::ui::Text> score, clock;
    engine::Ref<engine::ui::Image> crest;
    engine::Ref<engine::ui::RawImage> portrait;
    engine::Ref<engine::ui::Button> accept;
};

// A tile that answers the pointer without being a control.
class Tappable : public engine::Component, public engine::ui::PointerClickHandler {
  public:
    // The body can stay empty, because no press is sent. `pressesNoKeyReaches` looks for a
    // `PointerClickHandler` on an object that has no `Selectable`, and this class is just that.
    void onPointerClick(engine::ui::PointerEventData&) override {}
};

// The canvas scaler takes the same size as its reference, so one layout unit is one pixel and the
// sizes below can be read straight off the expected texts.
constexpr int kWidth = 640, kHeight = 360;

// A 300 x 160 card in the middle of the window, holding `parts`.
Node card(std::vector<Node> parts, Edge edge = Edge::Center, Insets margin = {}) {
    // The padding leaves 280 x 140 px for the parts. The panel colour matters too: it makes the
    // card a drawn backdrop, which `partsOutOfPlace` needs before it can measure a part against
    // it. The `ScoreCard` sits on the card's own object, where the test looks it up.
    return Column("Card", std::move(parts))
        .size(300, 160)
        .padding(10)
        .spacing(4)
        .color(palette::panel)
        .anchor(edge, margin)
        .with<ScoreCard>();
}

// `Value` starts blank and counts as a value still to be filled, so a case that doesn't write it
// gets a `ValueNotFilled` fault.
Node score() {
    return Value("Score", 20).bind(&ScoreCard::score);
}

// A block that keeps its height however little room it gets.
Node chart(float height) {
    // The tint lets the block count as drawn with no sprite: `pictureMissing` passes over an image
    // whose colour is not close to white.
    return Image("Chart").size(280, height).min(280, height).color(palette::accent);
}

// Both the sprite and its texture are needed, since `pictureMissing` asks for each. The square
// size gives a proportion of 1, and it is above the one pixel at which `proportionsDrawn` takes a
// picture for a gradient and skips it.
std::shared_ptr<const engine::ui::Sprite> aPicture() {
    auto sprite = std::make_shared<engine::ui::Sprite>();
    sprite->texture = std::make_shared<engine::Texture>(4, 4);
    return sprite;
}

// A card holding two boxes placed by hand: Home at the card's corner, Away by `awayAt`.
Node twoBoxes(Insets awayAt) {
    auto box = [](const char* name, Insets at) {
        // The label is what makes the box a panel: `panelsOverlapping` compares only backdrops
        // that hold a drawn part of their own.
        return Column(name, {Label("_ui_accept")})
            .color(palette::accent)
            .size(120, 60)
            .anchor(Edge::TopLeft, at);
    };
    // Both boxes must hang from the same parent, as panels are compared only with others under
    // that parent.
    return card({box("Home", {10, 10, 0, 0}), box("Away", awayAt)});
}

// A caption wrapped in a column `width` wide, in a row of the card.
Node caption(float width) {
    // The row stands between the caption and the card's column, which widens parts to its 280 px,
    // as the stretched crest shows. The width under test has to hold for the wrapping to come out
    // as expected.
    return Row("Skills", {Label("Hero attack")
                              .name("Caption")
                              .unlocalized()
                              .font(20)
                              .width(width)
                              .fit(engine::ui::TextFit::Wrap)});
}

// A hero's name `width` wide in a row of the card, fitted by `fit`.
Node heroName(float width, engine::ui::TextFit fit) {
    return Row(
        "Heroes",
        {Label("Morwenna Ashgrove").name("Name").unlocalized().font(20).width(width).fit(fit)});
}

struct RuleCase {
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    // A plain function pointer, so the lambdas can't capture. The tree is built when its test
    // runs, not when the table is.
    Node (*tree)();
    // Runs once the tree is expanded and its refs are bound, but before anything is laid out.
    std::function<void(ScoreCard&)> fill;
    // Faults of other rules on the same panel are ignored.
    Rule rule;
    // Compared as a prefix, so an entry can stop before digits or letters that hang on font
    // measures, as in "shows the focus at 1.".
    const char* found;  // what the rule's fault says; empty when it finds nothing
};

// The layout's estimate draws a text whatever its room; the game's fonts fit it to its box.
void measuredWithTheGameFonts(ScoreCard&) {
    ASSERT_NE(screen_faults::gameFonts(), nullptr) << "the game's fonts are not installed";
    // This setting is global and outlasts the case, so `TearDown` puts it back.
    engine::render::setTextMetrics(screen_faults::gameFonts());
}

const RuleCase kCases[] = {
    {"ContentTallerThanItsCard",
     [] {
         // From the top: 10 of padding, 24 for the score, 4 of spacing and 200 of chart make 238,
         // which is 78 past the card's 160.
         return card({score(), chart(200)});
     },
     [](ScoreCard& c) { c.score->setText("3 - 1"); }, Rule::OutOfPlace,
     "Canvas/Card/Chart lies outside its panel Card (78 px below)"},
    {"ContentThatFitsItsCard",
     [] {
         // The same sum gives 10 + 24 + 4 + 80 = 118, within the card's 160.
         return card({score(), chart(80)});
     },
     [](ScoreCard& c) { c.score->setText("3 - 1"); }, Rule::OutOfPlace, ""},
    {"ACardPushedPastTheWindowsRightEdge",
     [] {
         // Insets run left, top, right, bottom, so -100 pushes the card's right edge to 740 in a
         // 640 window. Parts inside it that also run out are not named, because their panel is
         // already outside.
         return card({score()}, Edge::TopRight, {0, 20, -100, 0});
     },
     [](ScoreCard& c) { c.score->setText("3 - 1"); }, Rule::OutOfPlace,
     "Canvas/Card lies outside the window (100 px right)"},
    {"ABadgeDeclaredOverItsCardsCorner",
     [] {
         return card({score(), Overhangs(Space("Badge").size(40, 40).anchor(Edge::TopRight,
                                                                            {0, -12, -12, 0}))});
     },
     [](ScoreCard& c) { c.score->setText("3 - 1"); }, Rule::OutOfPlace, ""},
    {"ABadgeOverItsCardsCornerUndeclared",
     [] {
         // The search for a panel climbs past `Badge`, which draws no backdrop, and so measures
         // the dot against `Card`.
         return card({score(), Stack("Badge", {Image("Dot").size(40, 40).color(palette::accent)})
                                   .anchor(Edge::TopRight, {0, -12, -12, 0})});
     },
     [](ScoreCard& c) { c.score->setText("3 - 1"); }, Rule::OutOfPlace,
     "Canvas/Card/Badge/Dot lies outside its panel Card (12 px above, 12 px right)"},
    {"AScoreNobodyWrote", [] { return card({score()}); }, [](ScoreCard&) {}, Rule::ValueNotFilled,
     "Canvas/Card/Score is left empty"},
    {"AScoreWritten", [] { return card({score()}); },
     [](ScoreCard& c) { c.score->setText("3 - 1"); }, Rule::ValueNotFilled, ""},
    {"AClockLeftAtItsTemplate",
     [] { return card({Label("0:00").name("Clock").unlocalized().bind(&ScoreCard::clock)}); },
     [](ScoreCard&) {}, Rule::ValueNotFilled,
     "Canvas/Card/Clock still shows its template text \"0:00\""},
    {"AnEmptyScoreKeptHidden", [] { return card({StartsHidden(score())}); }, [](ScoreCard&) {},
     Rule::ValueNotFilled, ""},
    {"ACrestWithoutItsPicture",
     [] { return card({Image("Crest").size(48, 48).bind(&ScoreCard::crest)}); }, [](ScoreCard&) {},
     Rule::PictureMissing, "Canvas/Card/Crest shows no picture"},
    {"ACrestWithItsPicture",
     [] { return card({Image("Crest").size(48, 48).bind(&ScoreCard::crest)}); },
     [](ScoreCard& c) { c.crest->sprite = aPicture(); }, Rule::PictureMissing, ""},
    {"ACrestStretchedToItsBox",
     [] { return card({Image("Crest").size(96, 48).bind(&ScoreCard::crest)}); },
     [](ScoreCard& c) {
         c.crest->sprite = aPicture();
         // With this off, the square picture fills the 280 x 48 box: 280 / 48 is about 5.8 times
         // its proportion, far over the 1.3 allowed.
         c.crest->preserveAspect = false;
     },
     Rule::PictureSquashed, "Canvas/Card/Crest is drawn 280x48 px, out of its picture"},
    {"ABackdropStretchedOverItsBox",
     [] { return card({Image("Crest").size(96, 48).stretchesPicture().bind(&ScoreCard::crest)}); },
     [](ScoreCard& c) { c.crest->sprite = aPicture(); }, Rule::PictureSquashed, ""},
    {"ACrestKeepingItsProportionsInAWideBox",
     [] { return card({Image("Crest").size(96, 48).bind(&ScoreCard::crest)}); },
     [](ScoreCard& c) { c.crest->sprite = aPicture(); }, Rule::PictureSquashed, ""},
    {"APortraitWithoutItsTexture",
     [] { return card({RawImage("Portrait").size(48, 48).bind(&ScoreCard::portrait)}); },
     [](ScoreCard&) {}, Rule::PictureMissing, "Canvas/Card/Portrait shows no picture"},
    {"AButtonWhoseFocusOnlyLightensIt",
     [] { return card({Button("_ui_accept").name("Accept").bind(&ScoreCard::accept)}); },
     [](ScoreCard& c) { c.accept->showsFocusFrame = false; }, Rule::FocusTooFaint,
     "Canvas/Card/Accept shows the focus at 1."},
    {"TwoBoxesPlacedOverOneAnother",
     [] {
         // Home covers 10 to 130 across and 10 to 70 down, Away 40 to 160 and 40 to 100, so they
         // share 90 x 30 px. Away is named because it is drawn later.
         return twoBoxes({40, 40, 0, 0});
     },
     [](ScoreCard&) {}, Rule::PanelsOverlap, "Canvas/Card/Away overlaps the panel Home"},
    {"TwoBoxesSideBySide",
     [] {
         // Away starts at 150 and Home ends at 130, which leaves a gap of 20 px.
         return twoBoxes({150, 10, 0, 0});
     },
     [](ScoreCard&) {}, Rule::PanelsOverlap, ""},
    {"ATileThatOnlyThePointerPresses",
     [] { return card({Image("Tile").size(40, 40).color(palette::accent).with<Tappable>()}); },
     [](ScoreCard&) {}, Rule::NoKeyReach,
     "Canvas/Card/Tile takes presses, but no key or pad reaches it"},
    {"AButtonTheKeysReach", [] { return card({Button("_ui_accept").name("Accept")}); },
     [](ScoreCard&) {}, Rule::NoKeyReach, ""},
    {"ACaptionTooNarrowForItsLongestWord", [] { return card({caption(40)}); }, [](ScoreCard&) {},
     Rule::WordBroken, "Canvas/Card/Skills/Caption breaks a word over its lines: \"Hero attack\""},
    {"ACaptionWrappedAtItsSpace", [] { return card({caption(90)}); }, [](ScoreCard&) {},
     Rule::WordBroken, ""},
    {"ANameCutToAnEllipsis", [] { return card({heroName(80, engine::ui::TextFit::Ellipsis)}); },
     [](ScoreCard&) {}, Rule::TextShortened, "Canvas/Card/Heroes/Name is shortened to \"Mor"},
    {"ANameBestFitDownToAnEllipsis",
     [] { return card({heroName(40, engine::ui::TextFit::BestFit)}); }, [](ScoreCard&) {},
     Rule::TextShortened, "Canvas/Card/Heroes/Name is shortened to \""},
    {"ANameClippedByItsBox", [] { return card({heroName(80, engine::ui::TextFit::Clip)}); },
     [](ScoreCard&) {}, Rule::TextShortened,
     "Canvas/Card/Heroes/Name is clipped by its box: \"Morwenna Ashgrove\""},
    {"ANameGivenItsRoom", [] { return card({heroName(260, engine::ui::TextFit::Ellipsis)}); },
     [](ScoreCard&) {}, Rule::TextShortened, ""},
    {"ANameWrappedOnTwoLines", [] { return card({heroName(120, engine::ui::TextFit::Wrap)}); },
     [](ScoreCard&) {}, Rule::TextShortened, ""},
    {"ANameMarkedAsOneThatMayShorten",
     [] { return card({MayShorten(heroName(80, engine::ui::TextFit::Ellipsis))}); },
     [](ScoreCard&) {}, Rule::TextShortened, ""},
    {"AMarkOnAButtonItsPaddingLeavesNoRoom",
     [] { return card({Row("Bar", {Button("?").name("Info").unlocalized().size(36, 36)})}); },
     measuredWithTheGameFonts, Rule::TextShortened,
     "Canvas/Card/Bar/Info/Label has no room to draw \"?\""},
    {"AMarkOnAButtonWithRoom",
     [] {
         // Padding of 4 a side leaves 28 px of the 36 for the mark; the button's own padding in
         // the case above leaves too little.
         return card(
             {Row("Bar", {Button("?").name("Info").unlocalized().size(36, 36).padding(4, 4)})});
     },
     measuredWithTheGameFonts, Rule::TextShortened, ""},
    {"AButtonFramedWhenFocused",
     [] { return card({Button("_ui_accept").name("Accept").bind(&ScoreCard::accept)}); },
     [](ScoreCard&) {}, Rule::FocusTooFaint, ""},
};

// GoogleTest finds this by the argument's namespace, so it must stay beside `RuleCase`; without it
// a failure would print the struct as raw bytes.
void PrintTo(const RuleCase& c, std::ostream* out) {
    *out << c.name;
}

class ScreenFaultsTest : public GameCoreTest, public ::testing::WithParamInterface<RuleCase> {
  protected:
    // Undoes the global settings even when an assertion ends the test early, so the next case
    // measures with the layout's estimate again.
    void TearDown() override {
        engine::render::setTextMetrics(nullptr);
        engine::ui::Screen::clearSize();
        GameCoreTest::TearDown();
    }
};

TEST_P(ScreenFaultsTest, TheRuleFindsWhatThePanelShows) {
    const RuleCase& c = GetParam();
    engine::ui::Screen::setSize(kWidth, kHeight);
    auto* events = engine::GameObject::create("Events");
    events->addComponent<engine::ui::EventSystem>();
    auto* canvas = engine::GameObject::create("Canvas");
    canvas->addComponent<engine::ui::Canvas>();
    auto* scaler = canvas->addComponent<engine::ui::CanvasScaler>();
    scaler->referenceResolution = {kWidth, kHeight};
    // The root returned is the card itself, under `Canvas`, hence the paths that begin
    // "Canvas/Card".
    engine::GameObject& root = expand(c.tree(), *canvas);
    c.fill(*root.getComponent<ScoreCard>());
    std::vector<std::string> found;
    // This call does the layout itself, so everything `fill` changed is taken in.
    for (const screen_faults::Fault& fault : screen_faults::faultsOfParts(kWidth, kHeight))
        if (fault.rule == c.rule) found.push_back(fault.text);
    if (*c.found == '\0') {
        EXPECT_EQ(found, std::vector<std::string>{});
    } else {
        // Must be fatal: `front()` below may not be called on an empty vector.
        ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
        // `rfind` from position 0 can match only at the start, so this asks whether the fault
        // begins with the expected text.
        EXPECT_EQ(found.front().rfind(c.found, 0), 0u) << found.front();
    }
    engine::destroyImmediate(canvas);
    engine::destroyImmediate(events);
}

INSTANTIATE_TEST_SUITE_P(Panels, ScreenFaultsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
