/*
 * Drives an EventSystem through direct calls for the pointer, the arrows, Tab, submit and cancel,
 * and checks which object hears of it or holds the selection. Targets made by the fixture carry a
 * picture and a Probe, and the probes of a test write into one shared journal, so the order of
 * events across objects is compared as well as their kind. Tests about focus read the selected
 * object and counters raised by button listeners instead. Calls build on each other within a test:
 * a move leaves the pointer where the next click finds it, and a selection stays for the next
 * navigation.
 */
#include <gtest/gtest.h>

#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "ui_fixture.h"

using namespace engine::ui;

namespace {

// Notes every pointer event it gets.
class Probe : public engine::Component,
              public PointerEnterHandler,
              public PointerExitHandler,
              public PointerClickHandler,
              public BeginDragHandler,
              public DragHandler,
              public EndDragHandler,
              public DropHandler,
              public CancelHandler {
  public:
    // Holds the journal by reference, so the vector has to outlive the probe's last event.
    explicit Probe(std::vector<std::string>& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}
    void onPointerEnter(PointerEventData&) override { note("enter"); }
    void onPointerExit(PointerEventData&) override { note("exit"); }
    // Every button other than the right one is noted as left.
    void onPointerClick(PointerEventData& d) override {
        note(d.button == PointerButton::Right ? "click right" : "click left");
    }
    void onBeginDrag(PointerEventData&) override { note("begin drag"); }
    void onDrag(PointerEventData&) override { note("drag"); }
    void onEndDrag(PointerEventData&) override { note("end drag"); }
    // The line begins with the receiver and ends with the dragged object, as in "Slot drop Card";
    // without a dragged object it ends in "?" rather than following a null pointer.
    void onDrop(PointerEventData& d) override {
        note("drop " + (d.pointerDrag ? d.pointerDrag->name() : std::string("?")));
    }
    void onCancel() override { note("cancel"); }

  private:
    void note(const std::string& what) { journal_.push_back(name_ + " " + what); }
    std::vector<std::string>& journal_;
    std::string name_;
};

}  // namespace

class EventSystemTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        system = engine::GameObject::create("Events")->addComponent<EventSystem>();
    }
    // Gives the probe the object's own name, so journal lines can be matched to objects, and
    // returns the object for a test to add a Button or CanvasGroup.
    engine::GameObject& target(engine::GameObject& parent, const std::string& name, Rect rect) {
        auto& object = child(parent, name, rect);
        object.addComponent<Image>();
        object.addComponent<Probe>(journal, name);
        return object;
    }
    EventSystem* system = nullptr;
    std::vector<std::string> journal;
};

TEST_F(EventSystemTest, PointerEventsReachTheTopmostTargetWithTheirButton) {
    auto& root = canvas();
    target(root, "A", {0, 0, 100, 100});
    target(root, "B", {50, 0, 100, 100});  // drawn after A: on top where they overlap
    system->pointerMove({20, 20});
    // A spans x 0 to 100 and B 50 to 150, so 70 lies in both. A hears its exit before B hears its
    // enter, and A gets nothing more while B covers it.
    system->pointerMove({70, 20});
    // The pointer is already over B, so the click must add no second enter line.
    system->click({70, 20}, PointerButton::Right);
    system->pointerMove({500, 500});
    EXPECT_EQ(journal, (std::vector<std::string>{"A enter", "A exit", "B enter", "B click right",
                                                 "B exit"}));
}

TEST_F(EventSystemTest, GroupsThatDoNotBlockRaycastsLetThePointerThrough) {
    auto& root = canvas();
    target(root, "Under", {0, 0, 100, 100});
    // Same rectangle as Under and made later, so without the group below it would take the click.
    auto& over = target(root, "Over", {0, 0, 100, 100});
    over.addComponent<CanvasGroup>()->blocksRaycasts = false;
    system->click({10, 10});
    // Only the last line counts here; the enter lines that may come before it are left out of the
    // check.
    EXPECT_EQ(journal.back(), "Under click left");
}

TEST_F(EventSystemTest, DraggingBeginsPastTheThresholdAndDropsOnTheTargetUnderThePointer) {
    auto& root = canvas();
    target(root, "Card", {0, 0, 100, 100});
    target(root, "Slot", {300, 0, 100, 100});
    system->pointerDown({10, 10});
    system->pointerMove({14, 10});  // under the threshold
    // This one move gives both the begin and the first drag line; the next gives the second drag.
    system->pointerMove({200, 10});
    system->pointerMove({350, 10});
    // x 350 lies in Slot, which spans 300 to 400. The drop is heard by Slot before Card hears the
    // end of its drag.
    system->pointerUp({350, 10});
    std::vector<std::string> drag;
    // Enter and exit lines are dropped because they depend on what the pointer crosses. Click
    // lines are kept, so a click at the end of a drag would fail the comparison.
    for (const auto& line : journal)
        if (line.find("enter") == std::string::npos && line.find("exit") == std::string::npos)
            drag.push_back(line);
    EXPECT_EQ(drag, (std::vector<std::string>{"Card begin drag", "Card drag", "Card drag",
                                              "Slot drop Card", "Card end drag"}));
}

TEST_F(EventSystemTest, SubmitCancelAndExplicitNavigationGoToTheSelectedObject) {
    auto& root = canvas();
    auto makeButton = [&](const std::string& name, float x) {
        auto& object = target(root, name, {x, 0, 50, 50});
        return object.addComponent<Button>();
    };
    Button* a = makeButton("A", 0);
    Button* b = makeButton("B", 100);
    Button* c = makeButton("C", 200);
    int clicks = 0;
    // Only B has a listener, so the count shows that submit reached B and not merely some button.
    b->onClick.addListener([&] { ++clicks; });
    // Explicit mode makes the links set below decide; by position, Right from A would meet B
    // first.
    for (Button* button : {a, b, c})
        button->navigation.mode = Navigation::Mode::Explicit;
    a->navigation.selectOnRight = engine::Ref<Selectable>(c);  // skips B
    c->navigation.selectOnLeft = engine::Ref<Selectable>(b);

    system->firstSelectedGameObject = engine::Ref(&a->gameObject());
    system->navigate(MoveDirection::Right);  // nothing selected: the first one is
    EXPECT_EQ(system->currentSelectedGameObject(), &a->gameObject());
    system->navigate(MoveDirection::Right);
    EXPECT_EQ(system->currentSelectedGameObject(), &c->gameObject());
    system->navigate(MoveDirection::Down);  // no link down
    EXPECT_EQ(system->currentSelectedGameObject(), &c->gameObject());
    // From C the left link leads to B, which the submit and the cancel below then act on.
    system->navigate(MoveDirection::Left);
    system->submit();
    EXPECT_EQ(clicks, 1);
    system->cancel();
    EXPECT_EQ(journal.back(), "B cancel");
    // Clicking selects what was clicked.
    system->click({10, 10});
    EXPECT_EQ(system->currentSelectedGameObject(), &a->gameObject());
}

// A screen that closes under the focus: the pad and the keys act on the screen that is left.
TEST_F(EventSystemTest, AFocusLeftOnAClosedScreenMovesToTheOpenOneAndClicksNothing) {
    auto& closed = canvas("Closed", 1);
    auto& open = canvas("Open", 0);
    Button* stale = target(closed, "Stale", {0, 0, 50, 50}).addComponent<Button>();
    Button* first = target(open, "First", {0, 100, 50, 50}).addComponent<Button>();
    int staleClicks = 0;
    stale->onClick.addListener([&] { ++staleClicks; });
    system->setSelectedGameObject(&stale->gameObject());
    // The selection is not cleared by hand: Stale was the selected object when its whole canvas
    // went inactive.
    closed.setActive(false);

    // Checked before any navigation, when the stale selection is most likely to be pressed by
    // mistake.
    system->submit();
    EXPECT_EQ(staleClicks, 0);
    system->navigate(MoveDirection::Down);
    EXPECT_EQ(system->currentSelectedGameObject(), &first->gameObject());
}

// Automatic navigation on a screen laid out like the club chooser: a row of cards a pixel or two
// out of line, a wide list row below them, and a button down in the corner.
TEST_F(EventSystemTest, TheArrowsMoveToWhatLiesThatWayNotToANeighbourAPixelLower) {
    auto& root = canvas();
    auto button = [&](const std::string& name, Rect rect) {
        return &target(root, name, rect).addComponent<Button>()->gameObject();
    };
    engine::GameObject* left = button("Left card", {100, 102, 100, 100});
    engine::GameObject* right = button("Right card", {250, 100, 100, 100});
    engine::GameObject* row = button("Wide row", {0, 300, 1000, 40});
    engine::GameObject* corner = button("Corner", {900, 600, 100, 40});
    // Positions are chosen so that plain distance between centres gives the wrong answer. From the
    // right card at (300, 150) the left card's centre is 150 away and the row's about 262, yet
    // Down has to reach the row.
    struct Case {
        engine::GameObject* from;
        MoveDirection way;
        engine::GameObject* to;
    };
    const Case cases[] = {
        {right, MoveDirection::Down, row},  // not the card beside, two pixels lower
        {left, MoveDirection::Up, left},    // nothing above: it stays
        {right, MoveDirection::Left, left},
        {row, MoveDirection::Down, corner},  // well aside, but the only one below
        {corner, MoveDirection::Up, row},    // the wide row straight above
        {left, MoveDirection::Right, right},
    };
    // Each case sets its own starting point, so none depends on where the one before ended.
    for (const Case& c : cases) {
        system->setSelectedGameObject(c.from);
        system->navigate(c.way);
        EXPECT_EQ(system->currentSelectedGameObject(), c.to)
            << c.from->name() << " moving " << static_cast<int>(c.way);
    }
}

// A disabled button that explains itself is reached by Tab and the arrows like a usable one,
// tells of the pointer and the focus coming and going, and hears its presses without clicking;
// a plain disabled button is stepped over and hears nothing.
TEST_F(EventSystemTest, ADisabledButtonThatExplainsItselfTakesTheFocusAndHearsItsPresses) {
    auto& root = canvas();
    // Has no Probe, unlike the fixture's targets: these buttons are judged by their listeners
    // alone.
    auto button = [&](const std::string& name, Rect rect) {
        auto& object = child(root, name, rect);
        object.addComponent<Image>();
        return object.addComponent<Button>();
    };
    Button* first = button("First", {0, 0, 100, 40});
    Button* plain = button("Plain", {200, 0, 100, 40});
    Button* locked = button("Locked", {400, 0, 100, 40});
    plain->setInteractable(false);
    locked->explainsWhenDisabled = true;
    locked->setInteractable(false);
    int clicks = 0, lockedPresses = 0, plainPresses = 0, attention = 0;
    // Both disabled buttons share one click counter, which has to stay at 0 until Locked is made
    // usable.
    for (Button* b : {plain, locked})
        b->onClick.addListener([&] { ++clicks; });
    locked->onPressedWhileDisabled.addListener([&] { ++lockedPresses; });
    plain->onPressedWhileDisabled.addListener([&] { ++plainPresses; });
    locked->onAttentionChanged.addListener([&] { ++attention; });

    system->setSelectedGameObject(&first->gameObject());
    system->navigateInReadingOrder();
    EXPECT_EQ(system->currentSelectedGameObject(), &locked->gameObject()) << "Tab";
    EXPECT_TRUE(locked->isSelected());
    system->submit();
    // Moving the focus back to First makes Locked lose it, which is the second change of
    // attention; the arrow below brings the third.
    system->setSelectedGameObject(&first->gameObject());
    system->navigate(MoveDirection::Right);
    EXPECT_EQ(system->currentSelectedGameObject(), &locked->gameObject()) << "arrow";
    // Checked before the clicks, since the pointer coming over Locked changes its attention too.
    EXPECT_EQ(attention, 3) << "focused, left, focused again";

    // x 450 falls in Locked (400 to 500) and x 250 in Plain (200 to 300). Only the first adds a
    // press, to the one submit made.
    system->click({450, 20});
    system->click({250, 20});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(lockedPresses, 2) << "Return and a click";
    EXPECT_EQ(plainPresses, 0);
    // Once usable it clicks as any button.
    locked->setInteractable(true);
    system->click({450, 20});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(lockedPresses, 2);
}
