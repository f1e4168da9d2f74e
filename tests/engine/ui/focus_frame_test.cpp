/*
 * Checks when a focus frame is drawn around a button, and where, by collecting the canvases into a
 * draw list before and after some input. A table of cases compares only the number of draw
 * commands, while one further test reads the rectangles, colours and order of the quads. The
 * fixture selects nothing itself; it only names the button as the first to select, so the first
 * key press puts the focus there.
 */
#include <gtest/gtest.h>

#include <variant>

#include "engine/render/draw_list.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "ui_fixture.h"

using namespace engine::ui;

namespace {

// Compares without tolerance, which suits the whole-number edges expected below.
bool sameRect(const engine::render::Rect& a, const engine::render::Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

class FocusFrameTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        system = engine::GameObject::create("Events")->addComponent<EventSystem>();
        auto& root = canvas();
        auto& object = child(root, "Button", {100, 100, 200, 50});
        object.addComponent<Image>()->color = {0.2f, 0.3f, 0.5f, 1};
        button = object.addComponent<Button>();
        button->targetGraphic = engine::Ref<Graphic>(object.getComponent<Image>());
        // Drawn after the button, over its corner.
        child(root, "Over", {280, 140, 40, 40}).addComponent<Image>();
        system->firstSelectedGameObject = engine::Ref(&object);
    }
    // Collects afresh on each call, so lists taken before and after an act can be compared.
    engine::render::DrawList drawn() {
        engine::render::DrawList list;
        collectCanvases(list, 1920, 1080);
        return list;
    }

  public:  // the cases below act on them
    EventSystem* system = nullptr;
    Button* button = nullptr;
};

// The act is a plain function pointer, so its lambdas cannot capture and reach the fixture through
// their argument, which is why the fixture's members are public.
struct FocusCase {
    const char* how;
    void (*act)(FocusFrameTest&);
    bool framed;
};

const FocusCase kFocusCases[] = {
    {"a key moves the focus", [](FocusFrameTest& t) { t.system->navigate(MoveDirection::Down); },
     true},
    {"Tab moves the focus", [](FocusFrameTest& t) { t.system->navigateInReadingOrder(); }, true},
    {"the pointer selects it",
     [](FocusFrameTest& t) {
         // Inside the button, which spans x 100 to 300 and y 100 to 150.
         t.system->click({150, 120});
     },
     false},
    {"a key, then the pointer presses",
     [](FocusFrameTest& t) {
         t.system->navigate(MoveDirection::Down);
         // Hits neither picture: the press alone has to take the frame away.
         t.system->pointerDown({900, 900});
     },
     false},
    {"a control that shows its focus itself",
     [](FocusFrameTest& t) {
         t.button->showsFocusFrame = false;
         t.system->navigate(MoveDirection::Down);
     },
     false},
    {"a control no longer usable",
     [](FocusFrameTest& t) {
         // The focus comes by key first, so the frame is lost through disabling and not for want
         // of a focus.
         t.system->navigate(MoveDirection::Down);
         t.button->setInteractable(false);
     },
     false},
};

class FocusFrameCaseTest : public FocusFrameTest, public testing::WithParamInterface<FocusCase> {};

// The frame shows where the keys or a pad put the focus, and only there.
TEST_P(FocusFrameCaseTest, IsDrawnOnlyForAFocusTheKeysOrThePadGave) {
    // Counted before the act, as the fixture's pictures are drawn with or without a frame.
    const size_t plain = drawn().commands.size();
    GetParam().act(*this);
    EXPECT_EQ(drawn().commands.size() > plain, GetParam().framed) << GetParam().how;
}

INSTANTIATE_TEST_SUITE_P(Ways, FocusFrameCaseTest, testing::ValuesIn(kFocusCases));

// The frame hugs the button's picture, a light band inside a dark one, and is drawn with the
// button: what is drawn later over the button covers the frame too.
TEST_F(FocusFrameTest, HugsTheControlAndIsCoveredByWhatCoversIt) {
    const size_t plain = drawn().commands.size();
    system->navigate(MoveDirection::Down);
    const engine::render::DrawList list = drawn();
    // Has to hold before commands 1 and 5 are read by index.
    ASSERT_EQ(list.commands.size(), plain + 8);
    const auto* light = std::get_if<engine::render::Quad>(&list.commands[1]);
    const auto* dark = std::get_if<engine::render::Quad>(&list.commands[5]);
    ASSERT_TRUE(light && dark);
    // The light band starts 2 units outside the button: x 100 - 2 = 98, width 200 + 2 x 2 = 204.
    // The dark one starts 4 outside, giving 96 and 208.
    EXPECT_TRUE(sameRect(light->rect, {98, 98, 204, 2}));
    EXPECT_TRUE(sameRect(dark->rect, {96, 96, 208, 2}));
    EXPECT_GT(light->color.r + light->color.g, 1.5f);
    EXPECT_LT(dark->color.r + dark->color.g + dark->color.b, 0.3f);
    // The covering picture comes last, over the frame's corner.
    const auto* over = std::get_if<engine::render::Quad>(&list.commands.back());
    ASSERT_TRUE(over);
    EXPECT_TRUE(sameRect(over->rect, {280, 140, 40, 40}));
}
