/*
 * Checks pads that tie a shortcut event to a button: a ring that clicks its buttons in turn, a
 * plain shortcut, and one whose glyph depends on the focus. Each pad is filled in while its object
 * is inactive, and activation sets up its glyph. The tests then raise the static input events and
 * read the names collected in clicks, so a press counts as refused when no name is added.
 */
#include <gtest/gtest.h>

#include "data/store/table_access.h"
#include "pad_widget_fixture.h"
#include "ui/console/console_pad_multiple_shortcuts.h"
#include "ui/console/console_pad_remarkable_shortcuts.h"
#include "ui/console/console_pad_shortcuts.h"

namespace {

using engine::GameObject;
using engine::Ref;

class ShortcutPadTest : public PadWidgetTest {
  protected:
    // A ring of buttons, each with its glyph; the pad's object starts inactive.
    ui::ConsolePadMultipleShortcuts* makeRing(const std::vector<std::string>& names) {
        GameObject* object = child(nullptr, "Ring");
        object->setActive(false);
        auto* ring = object->addComponent<ui::ConsolePadMultipleShortcuts>();
        ring->buttonShortcut = input::ButtonsShortcuts::Gui_Continue;
        for (const std::string& name : names) {
            engine::ui::Button* made = button(name);
            ring->_listeners.push_back(
                {Ref(made), Ref(image(name + " glyph", &made->gameObject()))});
        }
        return ring;
    }
    static std::vector<bool> glyphsShown(const ui::ConsolePadMultipleShortcuts* ring) {
        std::vector<bool> shown;
        for (const auto& entry : ring->_listeners)
            shown.push_back(entry.Icon->gameObject().activeSelf());
        return shown;
    }
};

TEST_F(ShortcutPadTest, RingPressClicksTheNextButtonAndMovesTheGlyph) {
    // The glyph marks the button that the next press will click, not the current one. The ring
    // starts at 0, so Fast at 1 shows it; the press clicks Fast and moves to 1, and the glyph goes
    // to (1 + 1) % 2 = 0, which is Normal.
    auto* ring = makeRing({"Normal", "Fast"});
    useGamepad(true);
    ring->gameObject().setActive(true);
    EXPECT_EQ(glyphsShown(ring), (std::vector<bool>{false, true}));
    EXPECT_EQ(spriteOf(ring->_listeners[1].Icon.get()), "Gui_Buttons/ANDROID/ButtonX");

    input::InputEventManager::OnContinue.raise();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Fast"}));
    EXPECT_EQ(glyphsShown(ring), (std::vector<bool>{true, false}));
    input::InputEventManager::OnContinue.raise();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Fast", "Normal"}));
    EXPECT_EQ(glyphsShown(ring), (std::vector<bool>{false, true}));
}

TEST_F(ShortcutPadTest, RingPositionIsSetWithoutClickingAndOutOfRangeGoesToTheFirst) {
    auto* ring = makeRing({"Normal", "Fast"});
    useGamepad(true);
    ring->gameObject().setActive(true);
    struct Case {
        int requested;
        int expected;
    };
    for (Case c : {Case{1, 1}, Case{5, 0}, Case{2, 0}, Case{-3, 0}}) {
        // The ring is first put on the other index, so a request that did nothing would be
        // noticed. For 2, one past the end of two buttons, it goes to 1 first and then has to fall
        // back to 0.
        ring->UpdateIndex(1 - c.expected);
        ring->UpdateIndex(c.requested);
        EXPECT_EQ(ring->index(), c.expected) << c.requested;
    }
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(glyphsShown(ring), (std::vector<bool>{false, true})) << "glyphs are not refreshed";
}

TEST_F(ShortcutPadTest, RingPressesNeedTheGamepadAndAnEmptyRingDoesNothing) {
    auto* ring = makeRing({"Normal", "Fast"});
    ring->gameObject().setActive(true);
    // Switching the pad off and on attaches it even under pointer control, but the press is then
    // refused by the device check, and the position does not advance.
    ring->SetConsolePadActive(false);
    ring->SetConsolePadActive(true);
    EXPECT_TRUE(ring->isListening());
    EXPECT_EQ(glyphsShown(ring), (std::vector<bool>{false, true}));
    input::InputEventManager::OnContinue.raise();
    EXPECT_TRUE(clicks.empty()) << "pointer control";

    // Both rings now listen to the same event, so one raise reaches both. The empty one stays at
    // 0, and the first clicks Fast because the refused press left it at 0 too.
    auto* empty = makeRing({});
    useGamepad(true);
    empty->gameObject().setActive(true);
    ASSERT_TRUE(empty->isListening());
    input::InputEventManager::OnContinue.raise();
    EXPECT_EQ(empty->index(), 0);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Fast"})) << "only the first ring clicked";
}

TEST_F(ShortcutPadTest, ShortcutClicksOnlyAUsableButtonAndHidesUnderThePointer) {
    GameObject* object = child(nullptr, "Shortcut");
    object->setActive(false);
    engine::ui::Image* glyph = image("Glyph", object);
    auto* pad = object->addComponent<ui::ConsolePadShortcuts>();
    pad->buttonShortcut = input::ButtonsShortcuts::Gui_Action_02;
    engine::ui::Button* target = button("Target");
    // buttonImage is left unset, and after activation the pad has found the glyph image below its
    // own object.
    pad->buttonListener = Ref(target);
    useGamepad(true);
    object->setActive(true);
    EXPECT_EQ(pad->buttonImage.get(), glyph);
    EXPECT_EQ(spriteOf(glyph), "Gui_Buttons/ANDROID/ButtonX");
    EXPECT_FALSE(pad->isListening()) << "it starts listening at the end of the frame";
    frame();

    target->setInteractable(false);
    input::InputEventManager::OnAction02.raise();
    EXPECT_TRUE(clicks.empty());
    target->setInteractable(true);
    input::InputEventManager::OnAction02.raise();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Target"}));

    // Hidden under the pointer, it keeps listening, so a keyboard press still clicks.
    useGamepad(false);
    // Hiding the object does not take the pad off the event, so the press below is the second
    // click. Destroying it does, after a frame, and the event is left with no listeners at all.
    EXPECT_FALSE(object->activeSelf());
    input::InputEventManager::OnAction02.raise();
    EXPECT_EQ(clicks.size(), 2u);

    engine::destroy(object);
    frame();
    input::InputEventManager::OnAction02.raise();
    EXPECT_EQ(clicks.size(), 2u) << "a destroyed pad hears nothing";
    EXPECT_EQ(input::InputEventManager::OnAction02.size(), 0u);
}

TEST_F(ShortcutPadTest, LeftStickPadShowsItsGlyphAndNeverFires) {
    GameObject* object = child(nullptr, "L");
    object->setActive(false);
    engine::ui::Image* glyph = image("Glyph", object);
    auto* pad = object->addComponent<ui::ConsolePadShortcuts>();
    pad->buttonShortcut = input::ButtonsShortcuts::Gui_L;
    pad->buttonListener = Ref(button("Target"));
    useGamepad(true);
    object->setActive(true);
    frame();
    EXPECT_EQ(spriteOf(glyph), "Gui_Buttons/ANDROID/LButton");
    EXPECT_TRUE(pad->isListening());
    // The pad does listen, so silence here does not come from a missing start: for this shortcut
    // none of the five events leads to a click.
    for (auto* event : {&input::InputEventManager::OnAceptar, &input::InputEventManager::OnContinue,
                        &input::InputEventManager::OnAction01,
                        &input::InputEventManager::OnAction02, &input::InputEventManager::OnBack})
        event->raise();
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ShortcutPadTest, RemarkableGlyphFollowsTheFocusWhilePressesClickEitherWay) {
    GameObject* object = child(nullptr, "Remarkable");
    object->setActive(false);
    auto* pad = object->addComponent<ui::ConsolePadRemarkableShortcuts>();
    pad->_buttonShortcut = input::ButtonsShortcuts::Gui_Action_01;
    engine::ui::Button* target = button("Target");
    pad->_buttonListener = Ref(target);
    pad->_buttonGamePadImage = Ref(image("Glyph", object));
    pad->_marker = Ref(child(object, "Marker"));
    engine::ui::Button* other = button("Other");
    useGamepad(true);
    object->setActive(true);
    frame();
    EXPECT_FALSE(pad->_buttonGamePadImage->enabled());

    manager->SetFocus(&target->gameObject());
    // The pad notices a focus change by checking over frames, so the glyph and marker are read
    // after two of them. Focus affects just these two; the presses with and without it both click
    // Target.
    frame(2);
    EXPECT_TRUE(pad->_buttonGamePadImage->enabled());
    EXPECT_TRUE(pad->_marker->activeSelf());
    EXPECT_EQ(spriteOf(pad->_buttonGamePadImage.get()), "Gui_Buttons/ANDROID/ButtonY");
    input::InputEventManager::OnAction01.raise();

    manager->SetFocus(&other->gameObject());
    frame(2);
    EXPECT_FALSE(pad->_buttonGamePadImage->enabled());
    EXPECT_FALSE(pad->_marker->activeSelf());
    input::InputEventManager::OnAction01.raise();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Target", "Target"}));

    // The target gets the focus back first, so that the glyph and marker are showing and their
    // hiding can be put down to the device change. It takes effect at once, with no frame between.
    manager->SetFocus(&target->gameObject());
    frame(2);
    useGamepad(false);
    EXPECT_FALSE(pad->isCheckingFocus());
    EXPECT_FALSE(pad->_buttonGamePadImage->enabled());
    EXPECT_FALSE(pad->_marker->activeSelf());
}

}  // namespace
