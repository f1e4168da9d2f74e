/*
 * Checks how a group of pad boxes keeps its selection while boxes are added, removed, switched off
 * and moved through. Boxes join a group through their _group field, and the tests compare the
 * group's state as a string of ones and zeros. Input reaches the boxes through the static input
 * events, and the selection in turn drives the listener pads, the focus and the callbacks. Several
 * effects land frames later or depend on elapsed time, so the tests step the engine between
 * raising an event and looking at the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/animator.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "input/input_events.h"
#include "pad_fixture.h"
#include "ui/console/console_pad_box.h"
#include "ui/console/console_pad_box_shortcuts.h"
#include "ui/console/console_pad_shortcuts.h"

using core::GameMode_EventManager;

namespace {

// Keeps one current group that box() attaches to; a test that needs a clean start replaces the
// pointer and builds new boxes.
class BoxTest : public PadTest {
  protected:
    void SetUp() override {
        PadTest::SetUp();
        group = build<ui::ConsolePadBoxGroup>("Group", nullptr, [](ui::ConsolePadBoxGroup&) {});
    }
    template <class Box = ui::ConsolePadBox>
    Box* box(const std::string& name) {
        // The lambda reads the member when the box is built, so boxes made after `group` is
        // replaced go to the new group.
        return build<Box>(name, nullptr, [this](Box& b) { b._group = group; });
    }
    // Which boxes are selected, as "1" and "0" in registration order.
    std::string selection() const {
        // A null entry counts as "0", so the string has one digit per registered entry.
        std::string out;
        for (const auto& b : group->boxes())
            out += b && b->IsSelectedBox() ? "1" : "0";
        return out;
    }
    static void focus(engine::GameObject* o) {
        engine::ui::EventSystem::current()->setSelectedGameObject(o);
    }

    ui::ConsolePadBoxGroup* group = nullptr;
};

// Removing a box selects the one that moves into its place, or the new last box if there is none,
// even when the removed box was not selected. With A selected, removing C from ABCD leaves ABD and
// selects D, giving "001".
TEST_F(BoxTest, RegistrationSelectsTheFirstBoxAndRemovalMovesTheSelection) {
    struct Case {
        const char* name;
        int selectFirst;  // the box selected before the removal
        int remove;
        const char* after;
    };
    const Case cases[] = {
        {"the selected one", 1, 1, "010"},
        {"an unselected one", 0, 2, "001"},
        {"the last, selected", 3, 3, "001"},
        {"the first, unselected", 2, 0, "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new group per case keeps the boxes left from the case before out of the string.
        group = build<ui::ConsolePadBoxGroup>("Group", nullptr, [](ui::ConsolePadBoxGroup&) {});
        std::vector<ui::ConsolePadBox*> boxes{box("A"), box("B"), box("C"), box("D")};
        EXPECT_EQ(selection(), "1000");
        boxes[static_cast<size_t>(c.selectFirst)]->CheckSelected(true);
        // Destruction is immediate, so the box has left the group by the time the selection is
        // read on the next line.
        engine::destroyImmediate(&boxes[static_cast<size_t>(c.remove)]->gameObject());
        EXPECT_EQ(selection(), c.after);
    }
}

TEST_F(BoxTest, SwitchingTheGroupOffAndOnRestoresTheSelection) {
    ui::ConsolePadBox* a = box("A");
    ui::ConsolePadBox* b = box("B");
    b->CheckSelected(true);
    // Switching off clears the selection but first saves it, box by box, for the way back.
    group->SetConsolePadActive(false);
    EXPECT_EQ(selection(), "00");
    EXPECT_FALSE(a->IsConsolePadActive());
    ui::ConsolePadBox* c = box("C");  // registered while off: its saved flag is its own state
    // B's flag is the saved one; C adds a third entry, false, because it joined unselected.
    EXPECT_EQ(group->lastSavedStatus(), (std::vector<bool>{false, true, false}));
    // Focus goes to A on purpose, while B is the saved box, so the two possible sources of the
    // selection disagree.
    focus(&a->gameObject());
    group->SetConsolePadActive(true);
    EXPECT_EQ(selection(), "010") << "the saved box, not the focused one";
    EXPECT_TRUE(c->IsConsolePadActive());

    // Nothing selected when switched off and nothing focused: the first box.
    group = build<ui::ConsolePadBoxGroup>("Fresh", nullptr, [](ui::ConsolePadBoxGroup&) {});
    // D was selected on joining as the first box, so it has to be deselected by hand to leave
    // nothing to save.
    box("D")->CheckSelected(false);
    box("E");
    group->SetConsolePadActive(false);
    focus(nullptr);
    group->SetConsolePadActive(true);
    EXPECT_EQ(selection(), "10");
}

// Moving past either end leaves the end box selected; there is no wrapping round.
TEST_F(BoxTest, MovesStopAtTheEndsOfTheGroup) {
    ui::ConsolePadBox* a = box("A");
    ui::ConsolePadBox* b = box("B");
    int raised = 0;
    // Counts changes on B alone: one when it becomes selected, none for the second move that finds
    // it already there.
    b->OnUpdateSelectedBox = [&raised](bool) { ++raised; };
    group->ActiveNextBox();
    EXPECT_EQ(selection(), "01");
    group->ActiveNextBox();
    EXPECT_EQ(selection(), "01");
    EXPECT_EQ(raised, 1) << "staying selected raises nothing";
    group->ActivePreviousBox();
    group->ActivePreviousBox();
    EXPECT_EQ(selection(), "10");
    a->CheckSelected(false);
    group->ActiveNextBox();
    EXPECT_EQ(selection(), "00") << "no selected box, no move";
}

// The group moves when more than 1/6 s has passed since its last move. A refused event does not
// restart the wait: the one at 0.1 s is dropped, and the one at 0.2 s still passes.
TEST_F(BoxTest, DirectionalBoxesMoveTheGroupOncePerSampleWindow) {
    gamepad(true);
    box<ui::ConsolePadBoxDirectional>("A");
    box<ui::ConsolePadBoxDirectional>("B");
    box<ui::ConsolePadBoxDirectional>("C");
    box<ui::ConsolePadBoxDirectional>("D");
    engine::Runtime& rt = engine::Runtime::get();
    // Sets the length of the next frame and runs it, so the clock advances by exactly the time
    // given.
    auto after = [&rt](float seconds) {
        rt.setFixedDelta(seconds);
        rt.frame();
    };
    after(1);
    // -1 goes to the next box and 1 to the previous. Without the shared window the four listeners
    // would push the selection on to the last box, "0001".
    input::InputEventManager::OnDirectionalVertical.raise(-1);
    EXPECT_EQ(selection(), "0100") << "four boxes hear the event, the group moves once";
    after(0.1f);
    input::InputEventManager::OnDirectionalVertical.raise(-1);
    EXPECT_EQ(selection(), "0100") << "0.1 s later";
    after(0.1f);
    input::InputEventManager::OnDirectionalVertical.raise(-1);
    EXPECT_EQ(selection(), "0010") << "0.2 s after the last move";
    after(1.0f / 6.0f);
    input::InputEventManager::OnDirectionalVertical.raise(1);
    EXPECT_EQ(selection(), "0010") << "exactly 1/6 s is not enough";
    // 1/6 + 0.01 s is past the limit, so the same event that was just refused now moves the group
    // back.
    after(0.01f);
    input::InputEventManager::OnDirectionalVertical.raise(1);
    EXPECT_EQ(selection(), "0100");
    after(1);
    // A full second has passed, so the window is open and it is the zero value itself that causes
    // no move.
    input::InputEventManager::OnDirectionalVertical.raise(0);
    EXPECT_EQ(selection(), "0100") << "a resting axis";
}

// A must join before B: the first box takes the selection, so B starts unselected and its
// listeners start switched off. The null between the two pads checks that an empty slot is
// skipped.
TEST_F(BoxTest, ASelectedBoxSwitchesAndShowsItsListenerPads) {
    gamepad(true);
    auto* glyph = build<ui::ConsolePadShortcuts>("Glyph", nullptr, [](ui::ConsolePadShortcuts&) {});
    auto* plain = build<ui::ConsolePad>("Plain", nullptr, [](ui::ConsolePad&) {});
    box("A");
    ui::ConsolePadBox* b =
        build<ui::ConsolePadBox>("B", nullptr, [this, glyph, plain](ui::ConsolePadBox& x) {
            x._group = group;
            x._listeners = {glyph, nullptr, plain};
        });
    // The shortcut pad is judged by its object, which is hidden; for the plain pad it is the
    // active flag that must be off.
    EXPECT_FALSE(glyph->gameObject().activeSelf());
    EXPECT_FALSE(plain->IsConsolePadActive());
    b->CheckSelected(true);
    EXPECT_TRUE(glyph->gameObject().activeSelf());
    EXPECT_TRUE(glyph->IsConsolePadActive());
    EXPECT_TRUE(plain->IsConsolePadActive());
    EXPECT_TRUE(plain->gameObject().activeSelf());
    frames(2);
    EXPECT_EQ(manager->GetFocus(), &b->gameObject()) << "the focus lands a frame later";
    group->ActivePreviousBox();
    EXPECT_FALSE(glyph->gameObject().activeSelf());
    EXPECT_FALSE(glyph->IsConsolePadActive());
}

// The navigation event only prompts a look; which box gets selected depends on the focus at the
// end of the frame, not on the direction.
TEST_F(BoxTest, ListeningBoxesFollowTheFocus) {
    gamepad(true);
    ui::ConsolePadBox* a = box("A");
    ui::ConsolePadBox* b = box("B");
    frames(2);
    focus(&b->gameObject());
    input::InputEventManager::OnNavigateLeft.raise(0, 0, 0, 0);
    EXPECT_EQ(selection(), "10") << "the box looks at the end of the frame";
    frames(1);
    EXPECT_EQ(selection(), "01");
    // Switching the boxes off leaves B selected, so "01" at the end means that the focus on A was
    // ignored.
    a->SetConsolePadActive(false);
    b->SetConsolePadActive(false);
    focus(&a->gameObject());
    input::InputEventManager::OnNavigateLeft.raise(0, 0, 0, 0);
    frames(1);
    EXPECT_EQ(selection(), "01") << "switched-off boxes do not listen";
}

TEST_F(BoxTest, ExclusiveComponentsWorkOnlyUnderGamepadControl) {
    engine::GameObject& kept = object("Kept");
    // The object stays inactive until the box's flag is set, because the box acts on it once it
    // becomes active.
    kept.setActive(false);
    auto* keptButton = kept.addComponent<engine::ui::Button>();
    kept.addComponent<ui::ConsolePadBox>()->_isExclusiveComponent = false;
    kept.setActive(true);

    engine::GameObject& o = object("Card");
    o.setActive(false);
    auto* button = o.addComponent<engine::ui::Button>();
    auto* animator = o.addComponent<engine::ui::Animator>();
    o.addComponent<ui::ConsolePadBox>();
    o.setActive(true);
    // No gamepad is in control yet, so the box switches off the button and the animator beside it
    // as soon as the object is activated.
    EXPECT_FALSE(button->enabled());
    EXPECT_FALSE(animator->enabled());
    gamepad(true);
    EXPECT_TRUE(button->enabled());
    EXPECT_TRUE(animator->enabled());
    gamepad(false);
    EXPECT_FALSE(button->enabled());
    // This button's box is not exclusive, so it stays enabled through both changes of control.
    EXPECT_TRUE(keptButton->enabled());
}

TEST_F(BoxTest, ShortcutBoxesReportChangesInOrderAndShowTheirShortcuts) {
    auto* shortcutGroup = build<ui::ConsolePadBoxShortcutsGroup>(
        "Group", nullptr, [](ui::ConsolePadBoxShortcutsGroup&) {});
    gamepad(true);
    auto* glyph = build<ui::ConsolePadShortcuts>("Glyph", nullptr, [](ui::ConsolePadShortcuts&) {});
    auto* first = build<ui::ConsolePadBoxShortcuts>(
        "First", nullptr,
        [shortcutGroup](ui::ConsolePadBoxShortcuts& b) { b._group = shortcutGroup; });
    auto* second = build<ui::ConsolePadBoxShortcuts>(
        "Second", nullptr, [shortcutGroup, glyph](ui::ConsolePadBoxShortcuts& b) {
            b._group = shortcutGroup;
            b._shortcuts = {glyph};
        });
    // Both callbacks write to one list, so their order is checked too: the box's own report comes
    // before the one that carries the box.
    std::vector<std::string> heard;
    second->OnUpdateSelectedBox = [&heard](bool on) { heard.push_back(on ? "box on" : "box off"); };
    second->OnUpdateSelectedConsolePadBox = [&heard, second](bool on,
                                                             ui::ConsolePadBoxShortcuts* b) {
        heard.push_back(std::string(on ? "pad on" : "pad off") +
                        (b == second ? "" : " (wrong box)"));
    };
    EXPECT_EQ(shortcutGroup->CurrentSelected(), first);
    second->CheckSelected(true);
    // Selecting it again is a repeat on purpose; the list must still hold just two entries.
    second->CheckSelected(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"box on", "pad on"}));
    EXPECT_EQ(shortcutGroup->CurrentSelected(), second);
    EXPECT_FALSE(first->IsSelectedBox());
    EXPECT_TRUE(glyph->gameObject().activeSelf());
    EXPECT_TRUE(glyph->IsConsolePadActive());

    // Switching the group off counts as a deselection, so "pad off" is reported and the glyph is
    // hidden; switching it on brings the second box back, not the first.
    shortcutGroup->SetConsolePadActive(false);
    EXPECT_EQ(heard.back(), "pad off");
    EXPECT_FALSE(glyph->gameObject().activeSelf());
    shortcutGroup->SetConsolePadActive(true);
    EXPECT_EQ(shortcutGroup->CurrentSelected(), second);
}

}  // namespace
