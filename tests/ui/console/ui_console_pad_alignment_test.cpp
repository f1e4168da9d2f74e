/*
 * Drives the line-up pad and its tooltips with three gamer boxes and checks the order of the calls
 * they receive. The fixture puts boxes A, B and C in one shortcut group; each gamer box writes its
 * calls into a journal shared by the fixture, so one comparison covers both which calls came and
 * in what order. Picks go in through SetClickedPlayer, hovering through CheckSelected, and
 * cancelling through the static OnBack event. Switching the device to the pointer and back shows
 * which callbacks are let go and taken up again.
 */
#include <gtest/gtest.h>

#include "pad_widget_fixture.h"
#include "ui/console/console_pad_box_shortcuts.h"
#include "ui/console/line_up_gamer_box.h"
#include "ui/console/ui_console_pad_alignment.h"
#include "ui/console/ui_console_pad_tooltip.h"

namespace {

using engine::GameObject;
using engine::Ref;

// A gamer box that notes what the line-up pad asks of it; its drop swaps with the dragged box.
class NotedGamerBox : public ui::LineUpGamerBox {
  public:
    void OnBeginDragFromPad() override { note("lift"); }
    void OnDropFromPad() override {
        // The dragged box is read from the pad at the moment of the drop. The name in the journal
        // therefore shows that DraggedPlayer is still set while the drop runs; a pad that cleared
        // it first would be noted as "swap none".
        auto* pad = gameObject().getComponentInParent<ui::UIConsolePadAlignment>();
        ui::LineUpGamerBox* dragged = pad ? pad->DraggedPlayer.get() : nullptr;
        note("swap " + (dragged ? dragged->gameObject().name() : std::string("none")));
    }
    void OnEndDragFromPad() override { note("return"); }
    void OnPointerEnterFromPad() override { note("highlight"); }
    void OnPointerExitFromPad() override { note("unhighlight"); }
    void note(const std::string& what) { journal->push_back(gameObject().name() + " " + what); }
    // Must be set before the pad calls the box, since note() writes through it unchecked. The
    // journal belongs to the fixture.
    std::vector<std::string>* journal = nullptr;
};

class LineUpPadTest : public PadWidgetTest {
  protected:
    void SetUp() override {
        PadWidgetTest::SetUp();
        if (HasFatalFailure()) return;
        // The gamepad is made the device in use before the pad and its boxes exist, so they start
        // up under gamepad control.
        useGamepad(true);
        GameObject* panel = child(nullptr, "LineUp");
        pad = panel->addComponent<ui::UIConsolePadAlignment>();
        GameObject* boxes = child(panel, "Boxes");
        auto* group = boxes->addComponent<ui::ConsolePadBoxShortcutsGroup>();
        pad->_group = Ref(group);
        for (const char* name : {"A", "B", "C"}) {
            GameObject* object = child(boxes, name);
            auto* gamer = object->addComponent<NotedGamerBox>();
            gamer->journal = &journal;
            gamers.push_back(gamer);
            // The shortcut box gets its group while its object is still inactive, so the group is
            // already known when the box is activated.
            shortcutBoxes.push_back(build<ui::ConsolePadBoxShortcuts>(
                std::string(name) + " box", object,
                [group](ui::ConsolePadBoxShortcuts& box) { box._group = Ref(group); }));
        }
        frame();
    }
    // Counts the boxes whose selection callback is set, so the result runs from 0 to 3. Zero after
    // a drag means that the pad has let go of all of them.
    size_t selectionListeners() const {
        size_t total = 0;
        for (auto* box : shortcutBoxes)
            total += box->OnUpdateSelectedConsolePadBox ? 1 : 0;
        return total;
    }

    ui::UIConsolePadAlignment* pad = nullptr;
    std::vector<NotedGamerBox*> gamers;
    std::vector<ui::ConsolePadBoxShortcuts*> shortcutBoxes;
    std::vector<std::string> journal;
};

TEST_F(LineUpPadTest, PickHoverAndPickSwapsTheTwoGamersAndEndsIdle) {
    // The event is static and may have other subscribers, so the test compares with the count
    // before the drag instead of with zero.
    size_t backBefore = input::InputEventManager::OnBack.size();
    pad->SetClickedPlayer(gamers[0]);
    EXPECT_TRUE(pad->isDragging());
    EXPECT_EQ(pad->DraggedPlayer.get(), gamers[0]);
    // Each selection notes the newly selected box first and then the one that lost the selection:
    // selecting B gives "B highlight", "A unhighlight".
    shortcutBoxes[1]->CheckSelected(true);
    shortcutBoxes[2]->CheckSelected(true);
    pad->SetClickedPlayer(gamers[2]);

    // A's box held the selection when the drag began.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"A lift", "B highlight", "A unhighlight", "C highlight",
                                        "B unhighlight", "C swap A", "A return"}));
    EXPECT_FALSE(pad->isDragging());
    EXPECT_FALSE(pad->DraggedPlayer);
    EXPECT_EQ(selectionListeners(), 0u);
    EXPECT_EQ(input::InputEventManager::OnBack.size(), backBefore);
}

TEST_F(LineUpPadTest, BackOrAnEmptyPickCancelsTheDragAndDoesNothingWhileIdle) {
    // With no drag running, neither Back nor an empty pick may reach a box, so the journal stays
    // empty.
    input::InputEventManager::OnBack.raise();
    pad->SetClickedPlayer(nullptr);
    EXPECT_TRUE(journal.empty());

    // Two drags, one ended by Back and one by a null pick. Both give a lift and a return on the
    // same box, with no swap between them.
    pad->SetClickedPlayer(gamers[1]);
    input::InputEventManager::OnBack.raise();
    pad->SetClickedPlayer(gamers[0]);
    pad->SetClickedPlayer(nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"B lift", "B return", "A lift", "A return"}));
    EXPECT_FALSE(pad->isListening());

    // A drag that runs when the pointer takes over stops hearing Back until the pad returns.
    pad->SetClickedPlayer(gamers[2]);
    useGamepad(false);
    input::InputEventManager::OnBack.raise();
    EXPECT_TRUE(pad->isDragging());
    useGamepad(true);
    input::InputEventManager::OnBack.raise();
    EXPECT_FALSE(pad->isDragging());
}

TEST_F(LineUpPadTest, TooltipsFollowEitherBoxAndThePointer) {
    GameObject* holder = child(nullptr, "Tooltips");
    // The holder stays inactive until its tooltip list is filled, because the component takes up
    // the boxes' callbacks when it is activated.
    holder->setActive(false);
    auto* tooltips = holder->addComponent<ui::UIConsolePadTooltip>();
    GameObject* first = child(nullptr, "First tip");
    GameObject* second = child(nullptr, "Second tip");
    tooltips->_tooltips = {{Ref(shortcutBoxes[0]), Ref(first)},
                           {Ref(shortcutBoxes[1]), Ref(second)}};
    // A card on the first box heard its selection before the tooltips came and still does.
    int cardHeard = 0;
    shortcutBoxes[0]->OnUpdateSelectedBox = [&cardHeard](bool) { ++cardHeard; };
    holder->setActive(true);
    EXPECT_TRUE(first->activeSelf()) << "the first box of a group starts selected";
    EXPECT_FALSE(second->activeSelf());

    // Calls B's callback directly, without changing the group's selection, so A's card hears
    // nothing.
    shortcutBoxes[1]->OnUpdateSelectedBox(true);
    EXPECT_TRUE(first->activeSelf() && second->activeSelf()) << "either box shows both";
    // Selecting B raises B's selection, then A's deselection: both end hidden.
    shortcutBoxes[1]->CheckSelected(true);
    EXPECT_FALSE(first->activeSelf() || second->activeSelf());
    // The one call is A's deselection when B was selected. It reached the card through the
    // tooltip's callback, which passes the call on to the one it found there.
    EXPECT_EQ(cardHeard, 1);

    engine::ui::PointerEventData data;
    tooltips->onPointerEnter(data);
    EXPECT_TRUE(first->activeSelf() && second->activeSelf());
    tooltips->onPointerExit(data);
    EXPECT_FALSE(first->activeSelf());

    useGamepad(false);
    EXPECT_FALSE(tooltips->isListening());
    // Box B had no callback before the tooltips came, so its slot is empty again, while box A gets
    // the card's callback back.
    EXPECT_FALSE(shortcutBoxes[1]->OnUpdateSelectedBox);
    ASSERT_TRUE(shortcutBoxes[0]->OnUpdateSelectedBox);
    shortcutBoxes[0]->OnUpdateSelectedBox(true);
    EXPECT_EQ(cardHeard, 2) << "the card's own callback is back in its place";
    EXPECT_FALSE(first->activeSelf());
}

}  // namespace
