/*
 * Builds tab bars in a small object tree, raises the tab events and checks which tab becomes
 * current, what was clicked and which markers and glyphs show. A bar is filled while its object is
 * inactive, then started under the gamepad; at the end of that frame it listens and has picked its
 * current tab. From there a press moves to the next usable tab on that side, clicking a button or
 * switching a toggle on. The multiselection bar moves a cursor instead and leaves the toggling to
 * a shortcut.
 */
#include <gtest/gtest.h>

#include "data/store/table_access.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "pad_widget_fixture.h"
#include "ui/console/console_pad_nav_top.h"
#include "ui/console/console_pad_nav_top_multiselection.h"
#include "ui/framework/selection_widgets.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::ui::Selectable;

class TabBarTest : public PadWidgetTest {
  protected:
    // A bar under a canvas group, with the tabs under it; the bar's object starts inactive.
    template <class Bar = ui::ConsolePadNavTop>
    Bar* makeBar(const std::vector<Selectable*>& tabs) {
        GameObject* row = child(nullptr, "Row");
        group = row->addComponent<engine::ui::CanvasGroup>();
        GameObject* object = child(row, "Bar");
        object->setActive(false);
        auto* bar = object->addComponent<Bar>();
        for (Selectable* tab : tabs) {
            // The tabs become siblings of the bar under the canvas group, so the group can lock
            // them all, and destroying the row removes tabs and bar together.
            tab->transform().setParent(&row->transform(), false);
            bar->buttonsTabsListeners.emplace_back(tab);
        }
        bar->imageTabLeft = Ref(image("Left", object));
        bar->imageTabRight = Ref(image("Right", object));
        return bar;
    }
    engine::ui::Button* buttonTab(const std::string& name) {
        engine::ui::Button* tab = button(name);
        GameObject* marker = child(&tab->gameObject(), name + " marker");
        marker->setTag(ui::ConsolePadNavTop::kSelectedMarkerTag);
        return tab;
    }
    // This holds for tabs made by buttonTab, where the marker is the first child. A toggle has no
    // such marker, so it must not be passed here.
    static bool markerShown(Selectable* tab) {
        return tab->transform().child(0)->gameObject().activeSelf();
    }
    // Switches to the gamepad and lets the bar settle at the end of the frame.
    template <class Bar>
    void startUnderGamepad(Bar* bar) {
        useGamepad(true);
        bar->gameObject().setActive(true);
        frame();
    }

    engine::ui::CanvasGroup* group = nullptr;
};

TEST_F(TabBarTest, ButtonBarStepsToTheNextUsableTabWithoutWrapping) {
    auto *a = buttonTab("A"), *b = buttonTab("B"), *c = buttonTab("C");
    auto* bar = makeBar({a, b, c});
    startUnderGamepad(bar);
    ASSERT_EQ(bar->currentActiveTab.get(), a) << "focus takes the first usable tab";
    EXPECT_FALSE(a->interactable());

    // Setting the current tab does not click it, so the press that follows adds just C to clicks.
    // B also stays interactable, which is why the later left press from C can return to it.
    bar->UpdateCurrentActiveTab(b);
    input::InputEventManager::OnTabBRight.raise();
    EXPECT_EQ(clicks, (std::vector<std::string>{"C"}));
    EXPECT_EQ(bar->currentActiveTab.get(), c);
    EXPECT_TRUE(markerShown(c));
    EXPECT_FALSE(markerShown(a));
    EXPECT_FALSE(markerShown(b));

    input::InputEventManager::OnTabBRight.raise();
    EXPECT_EQ(clicks.size(), 1u) << "no wrap-around at the right end";

    // A stays not interactable since focus made it current: left goes to B, then passes A by.
    input::InputEventManager::OnTabBLeft.raise();
    input::InputEventManager::OnTabBLeft.raise();
    EXPECT_EQ(clicks, (std::vector<std::string>{"C", "B"}));

    a->setInteractable(true);
    bar->UpdateCurrentActiveTab(a);
    engine::LogCapture log;
    input::InputEventManager::OnTabBLeft.raise();
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(TabBarTest, RightPressPassesOverTabsThatCannotBeUsed) {
    struct Case {
        const char* name;
        bool active;
        bool interactable;
    };
    for (Case c : {Case{"inactive", false, true}, Case{"not interactable", true, false}}) {
        SCOPED_TRACE(c.name);
        clicks.clear();
        auto *a = buttonTab("A"), *b = buttonTab("B"), *tabC = buttonTab("C");
        auto* bar = makeBar({a, b, tabC});
        startUnderGamepad(bar);
        a->setInteractable(true);
        b->gameObject().setActive(c.active);
        b->setInteractable(c.interactable);
        input::InputEventManager::OnTabBRight.raise();
        EXPECT_EQ(clicks, (std::vector<std::string>{"C"}));
        // The parent is the row with the tabs and the bar. Destruction completes in the following
        // frame; without it the old bar would also hear the next case's press and click a second
        // C.
        engine::destroy(&bar->gameObject().transform().parent()->gameObject());
        frame();
    }
}

TEST_F(TabBarTest, DeviceChangesClearTheTabsAndRefocusAtTheEndOfTheFrame) {
    auto *a = buttonTab("A"), *b = buttonTab("B"), *c = buttonTab("C");
    auto* bar = makeBar({a, b, c});
    bar->buttonTab = input::ButtonsNavTop::Gui_Tab_T;
    bar->gameObject().setActive(true);
    EXPECT_FALSE(bar->enabled()) << "pointer control switches the bar off";
    EXPECT_FALSE(bar->imageTabLeft->gameObject().activeSelf());
    input::InputEventManager::OnTabTRight.raise();
    EXPECT_TRUE(clicks.empty());

    a->gameObject().setActive(false);
    b->setInteractable(false);
    c->setInteractable(false);
    // A disabled bar still reacts to the device change, or it could never switch itself on again.
    // Clearing the tabs happens at once, while picking the current one waits for the end of the
    // frame. A is inactive, so the focus then goes to B and makes it not interactable again.
    useGamepad(true);
    EXPECT_TRUE(bar->enabled());
    EXPECT_TRUE(b->interactable() && c->interactable()) << "cleared at once";
    EXPECT_FALSE(bar->isListening());
    frame();
    EXPECT_TRUE(bar->isListening());
    EXPECT_EQ(bar->currentActiveTab.get(), b);
    EXPECT_FALSE(b->interactable());
    EXPECT_TRUE(markerShown(b));
    EXPECT_FALSE(markerShown(c));
    EXPECT_EQ(spriteOf(bar->imageTabLeft.get()), "Gui_Buttons/ANDROID/LT");
    EXPECT_EQ(spriteOf(bar->imageTabRight.get()), "Gui_Buttons/ANDROID/RT");
    EXPECT_TRUE(bar->imageTabRight->gameObject().activeSelf());

    input::InputEventManager::OnTabTRight.raise();
    EXPECT_EQ(clicks, (std::vector<std::string>{"C"}));
    input::InputEventManager::OnTabBRight.raise();
    EXPECT_EQ(clicks.size(), 1u) << "the bumpers belong to the other pair";

    useGamepad(false);
    EXPECT_FALSE(bar->isListening());
    EXPECT_FALSE(bar->enabled());
}

TEST_F(TabBarTest, ToggleBarFollowsTheToggleThatIsOnAndSwitchesTheNextOne) {
    auto *a = toggle("A"), *b = toggle("B"), *c = toggle("C");
    auto* look = c->gameObject().addComponent<ui::UICEOCommonToggleExtension>();
    look->thisToggle = Ref(c);
    look->selectedGo = Ref(child(&c->gameObject(), "Selected"));
    look->selectedGo->setActive(false);
    auto* bar = makeBar({a, b, c});
    // With no toggle on, the focus has nothing to follow, so the tab set here survives the start.
    // Once B is on, SetFocus takes B, and a right press goes on to C.
    bar->UpdateCurrentActiveTab(a);
    startUnderGamepad(bar);
    EXPECT_EQ(bar->currentActiveTab.get(), a) << "no toggle is on: the current tab stays";

    b->setIsOn(true);
    bar->SetFocus();
    EXPECT_EQ(bar->currentActiveTab.get(), b);

    input::InputEventManager::OnTabBRight.raise();
    EXPECT_TRUE(c->isOn());
    EXPECT_TRUE(look->selectedGo->activeSelf());
    EXPECT_EQ(bar->currentActiveTab.get(), c);
}

TEST_F(TabBarTest, PressesAreRefusedWithoutAUsableCurrentTabOrWhileTheGroupIsLocked) {
    auto *a = buttonTab("A"), *b = buttonTab("B");
    auto* bar = makeBar({a, b});
    startUnderGamepad(bar);

    group->interactable = false;
    input::InputEventManager::OnTabBRight.raise();
    EXPECT_TRUE(clicks.empty());
    group->interactable = true;

    engine::LogCapture log;
    // The focused tab is already not interactable, and that alone does not stop a press. An
    // inactive current tab does: the press logs an error and clicks nothing, whereas a locked
    // group refuses it before any tab is clicked.
    a->gameObject().setActive(false);
    input::InputEventManager::OnTabBRight.raise();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "currentActiveTab NULL OnButtonRightPressed ConsolePadNavTop"));
    EXPECT_TRUE(clicks.empty());

    a->gameObject().setActive(true);
    bar->UpdateCurrentActiveTab(button("Elsewhere"));
    EXPECT_EQ(bar->currentActiveTab.get(), a) << "a control outside the list is ignored";
}

TEST_F(TabBarTest, MultiselectionCursorStartsAtTheFirstTabAndTheShortcutInvertsIt) {
    auto *a = toggle("A"), *b = toggle("B");
    auto* look = a->gameObject().addComponent<ui::UICEOCommonToggleExtension>();
    look->thisToggle = Ref(a);
    auto* bar = makeBar<ui::ConsolePadNavTopMultiselection>({a, b});
    bar->buttonShortcut = input::ButtonsShortcuts::Gui_Action_01;
    bar->buttonImages = {Ref(image("Glyph A", &a->gameObject())),
                         Ref(image("Glyph B", &b->gameObject()))};
    startUnderGamepad(bar);
    // The cursor is put on B directly, past the bar's own update. Reporting the gamepad again,
    // though it is already in use, has to bring it back to the first tab by the end of the frame.
    bar->currentActiveTab = Ref<Selectable>(b);

    useGamepad(true);
    frame();
    EXPECT_EQ(bar->currentActiveTab.get(), a);
    EXPECT_TRUE(bar->buttonImages[0]->gameObject().activeSelf());
    EXPECT_FALSE(bar->buttonImages[1]->gameObject().activeSelf());
    EXPECT_EQ(spriteOf(bar->buttonImages[1].get()), "Gui_Buttons/ANDROID/ButtonY");

    // Activated again and re-enabled: the shortcut still arrives once per press.
    bar->SetConsolePadActive(false);
    bar->SetConsolePadActive(true);
    // Each of these steps could register the shortcut again. With two registrations one press
    // would invert A twice and leave it off, so A being on after the first press and off after the
    // second shows that there is exactly one.
    bar->setEnabled(false);
    bar->setEnabled(true);
    frame();
    input::InputEventManager::OnAction01.raise();
    EXPECT_TRUE(a->isOn());
    input::InputEventManager::OnAction01.raise();
    EXPECT_FALSE(a->isOn());

    // Stepping moves the cursor and its glyph but does not switch B on, unlike the plain bar. The
    // shortcut then finds no extension on B and leaves it off.
    input::InputEventManager::OnTabBRight.raise();
    EXPECT_EQ(bar->currentActiveTab.get(), b);
    EXPECT_TRUE(bar->buttonImages[1]->gameObject().activeSelf());
    EXPECT_FALSE(bar->buttonImages[0]->gameObject().activeSelf());
    input::InputEventManager::OnAction01.raise();
    EXPECT_FALSE(b->isOn()) << "a toggle without the decoration is left alone";
}

}  // namespace
