/*
 * Raises the static input events by hand, steps frames, and checks which entry is current, which
 * are switched on, what has the focus and what is on the console UI stack. The fixture starts
 * under gamepad control and builds lists whose entries are shortcut pads with a button each. A
 * list starts listening at the end of a frame, so the builder runs one before a test sends values.
 * Button pads, navigation pads and the scroll positioner are tested on the same base.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "data/store/table_access.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "pad_fixture.h"
#include "ui/console/console_pad_directional.h"
#include "ui/console/console_pad_directional_buttons.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/console/console_pad_shortcuts.h"
#include "ui/console/scroll_positioner_gamepad.h"

namespace {

class DirectionalTest : public PadTest {
  protected:
    void SetUp() override {
        PadTest::SetUp();
        gamepad(true);
    }
    // A shortcut pad clicking a button of its own.
    ui::ConsolePadShortcuts* entry(const std::string& name, bool interactable = true) {
        auto* button =
            build<engine::ui::Button>(name + " Button", nullptr, [](engine::ui::Button&) {});
        button->setInteractable(interactable);
        return build<ui::ConsolePadShortcuts>(
            name, nullptr, [button](ui::ConsolePadShortcuts& p) { p.buttonListener = button; });
    }
    std::vector<ui::ConsolePad*> entries(int count) {
        std::vector<ui::ConsolePad*> out;
        for (int i = 0; i < count; ++i)
            out.push_back(entry("Entry " + std::to_string(i)));
        return out;
    }
    // The lambda holds items by reference, so it has to run before this function returns. Any pad
    // type with _direction and _items fits, which lets the self-click list share the builder.
    template <class List = ui::ConsolePadDirectional>
    List* list(const std::vector<ui::ConsolePad*>& items,
               ui::EDirection direction = ui::EDirection::Vertical) {
        auto* made = build<List>("List", nullptr, [&items, direction](List& l) {
            l._direction = direction;
            for (ui::ConsolePad* item : items)
                l._items.emplace_back(item);
        });
        frames(1);  // it starts listening at the end of the frame
        return made;
    }
    // The events are static, so one value reaches every list listening in that direction. A test
    // that builds a second list has to reckon with the first one.
    static void axis(float value, ui::EDirection direction = ui::EDirection::Vertical) {
        (direction == ui::EDirection::Vertical ? input::InputEventManager::OnDirectionalVertical
                                               : input::InputEventManager::OnDirectionalHorizontal)
            .raise(value);
    }
    // Which entries are switched on, as "1" and "0".
    static std::string switchedOn(const ui::ConsolePadDirectional& l) {
        std::string out;
        for (const auto& item : l._items)
            out += item && item->IsConsolePadActive() ? "1" : "0";
        return out;
    }
};

TEST_F(DirectionalTest, OneStepPerPushOfTheAxis) {
    struct Case {
        const char* values;
        int index;
        const char* on;
    };
    // A held push counts once, until the axis returns to 0 or reverses. 0 1 1 0 1 makes two steps,
    // from -1 to 0 and then to 1. In the second case 0.9 is not enough for a step, and -1 then
    // goes from -1 to -2, which wraps to 3. In the third, 1 lands on 0 and -1 steps back without a
    // 0 between, wrapping to 4. In the last, six pushes run through 0 to 4 and round to 0.
    const Case cases[] = {
        {"0 1 1 0 1", 1, "01000"},
        {"0 0.9 -1", 3, "00010"},  // from no entry, back one lands on the last but one
        {"1 -1", 4, "00001"},
        {"1 0 1 0 1 0 1 0 1 0 1", 0, "10000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        ui::ConsolePadDirectional* l = list(entries(5));
        std::istringstream in(c.values);
        for (float v; in >> v;)
            axis(v);
        EXPECT_EQ(l->index(), c.index);
        EXPECT_EQ(switchedOn(*l), c.on);
        EXPECT_TRUE(l->started());
        EXPECT_TRUE(console->IsCurrentConsoleUI(&l->gameObject()));
        // The axis events are shared, so the old list has to end its selection and go at once;
        // left alive it could take steps during the next case.
        l->OnSelectedOption();
        engine::destroyImmediate(&l->gameObject());
    }
}

TEST_F(DirectionalTest, OnlyHorizontalListsMoveUnderAnotherScreen) {
    console->ActivateConsoleUI(&object("Other screen"));
    ui::ConsolePadDirectional* vertical = list(entries(3), ui::EDirection::Vertical);
    ui::ConsolePadDirectional* horizontal = list(entries(3), ui::EDirection::Horizontal);
    axis(1, ui::EDirection::Vertical);
    axis(1, ui::EDirection::Horizontal);
    EXPECT_EQ(vertical->index(), -1);
    EXPECT_EQ(horizontal->index(), 0);
}

TEST_F(DirectionalTest, StepsPassOverUnusableEntries) {
    ui::ConsolePadDirectional* l = list({entry("A"), entry("B", false), entry("C")});
    std::vector<int> landed;
    // The pushes land on 0, pass over 1 because B's button is not interactable, and go from 2 past
    // the end back to 0. The zeros release the axis so that the next push counts.
    for (float v : {1, 0, 1, 0, 1}) {
        axis(v);
        if (v != 0) landed.push_back(l->index());
    }
    EXPECT_EQ(landed, (std::vector<int>{0, 2, 0}));
    l->SetConsolePadActive(false);

    ui::ConsolePadDirectional* none = list({entry("D", false), entry("E", false)});
    axis(0);
    axis(1);
    EXPECT_EQ(none->index(), 0) << "with no usable entry the step lands on the candidate";
}

TEST_F(DirectionalTest, TheSelectionIsReleasedTwoSecondsAfterTheLastStep) {
    ui::ConsolePadDirectional* l = list(entries(3));
    // At 0.1 s a frame, 19 frames after the first step make 1.9 s. The second step starts the
    // count again, so 19 more frames leave the list started although 3.8 s have passed since the
    // first step. Two further frames make 2.1 s, past the limit, and the entry, the focus and the
    // stack are given up together.
    engine::Runtime::get().setFixedDelta(0.1f);
    axis(1);
    frames(1);
    auto* first = dynamic_cast<ui::ConsolePadShortcuts*>(l->_items[0].get());
    EXPECT_EQ(manager->GetFocus(), &first->buttonListener->gameObject());
    frames(18);  // 1.9 s
    axis(0);
    axis(1);
    frames(19);
    EXPECT_TRUE(l->started()) << "the second step restarted the 2 s";
    EXPECT_EQ(switchedOn(*l), "010");
    frames(2);
    EXPECT_FALSE(l->started());
    EXPECT_EQ(switchedOn(*l), "000");
    EXPECT_EQ(manager->GetFocus(), nullptr);
    EXPECT_FALSE(console->IsThereAnyActiveConsoleUI());
}

TEST_F(DirectionalTest, ClickingTheCurrentEntryEndsTheSelection) {
    engine::GameObject& below = object("Screen below");
    console->ActivateConsoleUI(&below);
    ui::ConsolePadDirectional* l = list(entries(3));
    // Without this flag a vertical list does not step while another screen is current, and the
    // push below would leave the index at -1.
    l->_highPriority = true;
    axis(1);
    ASSERT_TRUE(console->IsCurrentConsoleUI(&l->gameObject()));
    auto* current = dynamic_cast<ui::ConsolePadShortcuts*>(l->_items[0].get());
    current->buttonListener->press();
    EXPECT_FALSE(l->started());
    EXPECT_EQ(switchedOn(*l), "000");
    EXPECT_EQ(console->GetCurrentConsoleUI(), &below);
    EXPECT_EQ(current->buttonListener->onClick.listenerCount(), 0u);
}

TEST_F(DirectionalTest, ASelfClickListClicksWhereItLandsAndKeepsNothingOnTheStack) {
    std::vector<int> clicks(3, 0);
    std::vector<ui::ConsolePad*> rows;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& row = object("Row " + std::to_string(i));
        row.addComponent<engine::ui::Button>()->onClick.addListener(
            [&clicks, i] { ++clicks[static_cast<size_t>(i)]; });
        rows.push_back(row.addComponent<ui::ConsolePad>());
    }
    auto* l = list<ui::ConsolePadDirectionalSelfClick>(rows);
    axis(1);
    EXPECT_EQ(clicks, (std::vector<int>{1, 0, 0}));
    EXPECT_FALSE(console->IsThereAnyActiveConsoleUI());
    EXPECT_FALSE(l->started());
    // The selection is over after the first landing, but the index is kept, so the next push moves
    // on to row 1 instead of starting again at row 0.
    axis(0);
    axis(1);
    EXPECT_EQ(clicks, (std::vector<int>{1, 1, 0}));
    l->UpdateVerticalIndex(2);
    EXPECT_EQ(clicks, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(l->preselectedIndex, 2);
    EXPECT_FALSE(console->IsThereAnyActiveConsoleUI());
}

TEST_F(DirectionalTest, WrappingAndAnEmptyList) {
    // The index is shifted by whole counts into 0 to count - 1: -7 + 2 * 5 = 3 and 12 - 2 * 5 = 2.
    // A count of 0 has no such range, so the index comes back unchanged.
    EXPECT_EQ(ui::ConsolePadDirectional::GetIndexInRange(-1, 5), 4);
    EXPECT_EQ(ui::ConsolePadDirectional::GetIndexInRange(-7, 5), 3);
    EXPECT_EQ(ui::ConsolePadDirectional::GetIndexInRange(12, 5), 2);
    EXPECT_EQ(ui::ConsolePadDirectional::GetIndexInRange(5, 0), 5) << "nothing to wrap into";
    ui::ConsolePadDirectional* empty = list({});
    axis(1);
    axis(0);
    axis(-1);
    EXPECT_EQ(empty->index(), -1);
    empty->SetConsolePadActive(false);
    empty->SetConsolePadActive(true);
    EXPECT_EQ(empty->index(), -1);
}

class ButtonPadTest : public DirectionalTest {
  protected:
    ui::ConsolePadDirectionalButtons* buttonPad() {
        auto* left = build<engine::ui::Button>("Left", nullptr, [](engine::ui::Button&) {});
        auto* right = build<engine::ui::Button>("Right", nullptr, [](engine::ui::Button&) {});
        left->onClick.addListener([this] { clicks += "L"; });
        right->onClick.addListener([this] { clicks += "R"; });
        return build<ui::ConsolePadDirectionalButtons>(
            "Pad", nullptr, [left, right](ui::ConsolePadDirectionalButtons& p) {
                p._leftButton = left;
                p._rightButton = right;
            });
    }
    std::string clicks;
};

TEST_F(ButtonPadTest, AHeldPushClicksAboutSixTimesASecond) {
    buttonPad();
    // The event is raised in each of the 60 frames, as for a stick held over, yet 5 to 7 clicks
    // are expected, so about one raise in ten gets through. The sign of the fourth argument picks
    // the side: 1 clicks right here, -1 clicks left in the next test.
    for (int frame = 0; frame < 60; ++frame) {
        input::InputEventManager::OnNavigateLeft.raise(0, 0, 0, 1);
        frames(1);
    }
    EXPECT_NEAR(static_cast<double>(clicks.size()), 6, 1);
    EXPECT_EQ(clicks.find('L'), std::string::npos);
}

TEST_F(ButtonPadTest, UnderPointerControlOnlySwitchingItOnAttachesIt) {
    gamepad(false);
    ui::ConsolePadDirectionalButtons* pad = buttonPad();
    EXPECT_FALSE(pad->isListening());
    frames(20);
    input::InputEventManager::OnNavigateLeft.raise(0, 0, 0, -1);
    EXPECT_EQ(clicks, "");
    pad->SetConsolePadActive(false);
    pad->SetConsolePadActive(true);
    input::InputEventManager::OnNavigateLeft.raise(0, 0, 0, -1);
    EXPECT_EQ(clicks, "L");
}

TEST_F(DirectionalTest, NavigationPadsSwitchTheNavigationOfTheSelectablesTheyOwn) {
    using engine::ui::Navigation;
    engine::GameObject& root = object("Screen");
    root.setActive(false);
    auto* pad = root.addComponent<ui::ConsolePadNavigation>();
    auto* one = object("One", &root).addComponent<engine::ui::Button>();
    auto* two = object("Two", &root).addComponent<engine::ui::Button>();
    one->navigation = Navigation{Navigation::Mode::Explicit, nullptr, two, nullptr, nullptr};
    engine::GameObject& inner = object("Inner", &root);
    inner.addComponent<ui::ConsolePadNavigation>();
    auto* three = object("Three", &inner).addComponent<engine::ui::Button>();
    pad->FirstSelected = two;
    root.setActive(true);

    // Switching off clears the link as well as the mode, so the pad has to remember both:
    // switching on brings back Explicit with the link to Two. Three belongs to the nested pad, so
    // it keeps its mode and is not among the two selectables counted at the end.
    pad->SetConsolePadActive(false);
    EXPECT_EQ(one->navigation.mode, Navigation::Mode::None);
    EXPECT_FALSE(one->navigation.selectOnDown);
    EXPECT_EQ(two->navigation.mode, Navigation::Mode::None);
    EXPECT_EQ(three->navigation.mode, Navigation::Mode::Automatic) << "the inner pad's own";

    pad->SetConsolePadActive(true);
    EXPECT_EQ(one->navigation.mode, Navigation::Mode::Explicit);
    EXPECT_EQ(one->navigation.selectOnDown.get(), two);
    EXPECT_EQ(two->navigation.mode, Navigation::Mode::Automatic);
    frames(1);
    EXPECT_EQ(manager->GetFocus(), &two->gameObject());

    gamepad(false);
    pad->SetConsolePadActive(false);
    EXPECT_EQ(one->navigation.mode, Navigation::Mode::Explicit) << "pointer control keeps them";
    EXPECT_EQ(pad->selectables().size(), 2u);
}

TEST_F(DirectionalTest, TheScrollPositionerFollowsTheFocusedElement) {
    struct Case {
        const char* name;
        bool vertical;
        int perLine;
        int children;
        int focused;
        float expected;  // from a start at 0.3
    };
    const Case cases[] = {
        {"first row", true, 4, 12, 0, 1},       {"child 3", true, 4, 12, 3, 0.5f},
        {"child 7", true, 4, 12, 7, 0},         {"child 8", true, 4, 12, 8, 0},
        {"one row", true, 4, 4, 2, 0.3f},       {"no row size", true, 0, 12, 5, 0.3f},
        {"horizontal", false, 4, 12, 3, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& view = object("View");
        view.setActive(false);
        auto* scroll = view.addComponent<engine::ui::ScrollRect>();
        auto* positioner = view.addComponent<ui::ScrollPositionerGamepad>();
        engine::GameObject& content = object("Content", &view);
        std::vector<engine::GameObject*> children;
        for (int i = 0; i < c.children; ++i)
            children.push_back(&object("Element", &content));
        object("Hidden", &content).setActive(false);
        positioner->contentParent = &content;
        positioner->IsVertical = c.vertical;
        positioner->ElementsPerLine = c.perLine;
        positioner->scrollLerpSpeed = 1000;  // one frame reaches the target
        view.setActive(true);
        c.vertical ? scroll->setVerticalNormalizedPosition(0.3f)
                   : scroll->setHorizontalNormalizedPosition(0.3f);
        // The focus goes to a child of the element, so the positioner has to find the direct child
        // of the content above it before it can tell the line.
        engine::GameObject& focused = object("Label", children[static_cast<size_t>(c.focused)]);
        engine::ui::EventSystem::current()->setSelectedGameObject(&focused);
        frames(2);
        float position = c.vertical ? scroll->verticalNormalizedPosition()
                                    : scroll->horizontalNormalizedPosition();
        EXPECT_NEAR(position, c.expected, 1e-4);
        engine::destroyImmediate(&view);
    }
}

}  // namespace
