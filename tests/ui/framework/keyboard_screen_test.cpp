/*
 * Opens small three-button screens through the screen manager and drives them with simulated keys
 * and pointer events. SetUp registers the test layouts under the asset names of two real screen
 * types, so that ShowGUI builds them in place of the usual screens. The tests then follow the
 * focus, the clicks, the button tints and which screens stay loaded. Focus carries over from one
 * key press to the next, so the order of the presses within a test matters.
 */
#include <map>
#include <string>
#include <string_view>

#include "../../support/ui_input.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/standalone_input_module.h"
#include "input/input_configuration.h"
#include "screen_fixture.h"
#include "ui/framework/screen_registry.h"

namespace {

using engine::KeyCode;
using engine::ui::Button;

// Finds the name under which the registry expects the type's asset, so that a prefab registered
// with it is the one the manager opens. A type with no entry gives an empty name.
std::string assetOf(ui::GUIType type) {
    for (const auto& entry : ui::ScreenRegistry::all())
        if (entry.type == type) return std::string(entry.assetName());
    return {};
}

// A screen of three buttons: two side by side, one below the first.
void threeButtons(engine::GameObject& root, bool closable) {
    engine::ui::rectTransformOf(root).stretch();
    auto* screen = root.addComponent<ui::UIGenericScreen>();
    screen->UserCanCloseIt = closable;
    screen->sortingLayerEnum = ui::UIScreenBase::ESortingLayer::GUI_Popups;
    // The map iterates by name, so the buttons are created as One, Three, Two. The Tab order One,
    // Two, Three expected later can therefore come only from their places, not from the order of
    // creation.
    const std::map<std::string, engine::ui::Rect> places = {
        {"One", {400, 300, 300, 80}}, {"Two", {900, 300, 300, 80}}, {"Three", {400, 600, 300, 80}}};
    for (const auto& [name, rect] : places) {
        auto* object = engine::GameObject::create(name, root.scene());
        object->transform().setParent(&root.transform(), false);
        engine::ui::rectTransformOf(*object).setTopLeft(rect.x, rect.y, rect.width, rect.height);
        auto* image = object->addComponent<engine::ui::Image>();
        // Dark on purpose for the tint checks, which expect focus and hover to lighten the button.
        image->color = {0.2f, 0.23f, 0.3f, 1};
        auto* button = object->addComponent<Button>();
        // The button puts its state tint on this graphic, and the tests read the tint back from
        // there.
        button->targetGraphic = engine::Ref<engine::ui::Graphic>(image);
    }
}

}  // namespace

// A screen of three buttons, opened by the screen manager, driven by the keyboard alone.
class KeyboardScreenTest : public ScreenTest {
  protected:
    // The two types differ only in the flag that lets the user close them. Both need an entry in
    // the screen registry, or assetOf has no name to register under.
    static constexpr ui::GUIType kClosable = ui::GUIType::CEO_DIETS;
    static constexpr ui::GUIType kFixed = ui::GUIType::CEO_FINANCES;

    void SetUp() override {
        ScreenTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this check the
        // setup would go on with a half-made fixture.
        if (HasFatalFailure()) return;
        engine::Runtime& rt = engine::Runtime::get();
        rt.registerPrefab(assetOf(kClosable), [](engine::GameObject& o) { threeButtons(o, true); });
        rt.registerPrefab(assetOf(kFixed), [](engine::GameObject& o) { threeButtons(o, false); });
        events = ui_input::useKeyboard();
        ASSERT_NE(events, nullptr);
        rt.frame();
    }

    // The buttons of the open screen of that type, by name.
    std::map<std::string, Button*> buttonsOf(ui::GUIType type) {
        std::map<std::string, Button*> out;
        auto loaded = manager->LoadedScreens().find(type);
        // A screen that is not loaded gives an empty map, so callers check the size or the pointer
        // before they use a button.
        if (loaded == manager->LoadedScreens().end()) return out;
        for (Button* b : loaded->second->gameObject().getComponentsInChildren<Button>())
            out[b->gameObject().name()] = b;
        return out;
    }
    bool onScreen(ui::GUIType type, engine::GameObject* object) {
        auto loaded = manager->LoadedScreens().find(type);
        if (!object || loaded == manager->LoadedScreens().end()) return false;
        // Climbs from the object through its parents until it meets the screen's root, so a button
        // at any depth counts as being on the screen.
        for (engine::Transform* t = &object->transform(); t; t = t->parent())
            if (&t->gameObject() == &loaded->second->gameObject()) return true;
        return false;
    }

    engine::ui::EventSystem* events = nullptr;
};

TEST_F(KeyboardScreenTest, TabArrowsReturnAndEscapeDriveTheScreen) {
    manager->ShowGUI(kClosable);
    engine::Runtime::get().frame();
    std::map<std::string, Button*> buttons = buttonsOf(kClosable);
    ASSERT_EQ(buttons.size(), 3u);
    std::map<std::string, int> clicks;
    // Each listener keeps its own copy of the name. An entry in clicks appears only when a button
    // is pressed, so comparing the whole map later also proves that the other buttons were not.
    for (auto& [name, button] : buttons)
        button->onClick.addListener([&clicks, n = name] { ++clicks[n]; });

    // Tab walks the reading order and wraps; Shift+Tab walks back.
    const std::vector<std::pair<KeyCode, bool>> tabs = {{KeyCode::Tab, false},
                                                        {KeyCode::Tab, false},
                                                        {KeyCode::Tab, false},
                                                        {KeyCode::Tab, false},
                                                        {KeyCode::Tab, true}};
    std::vector<std::string> walked;
    // The first Tab takes the focus to One, the fourth wraps from Three back to One, and Shift+Tab
    // then wraps the other way to Three.
    for (auto [key, shift] : tabs) {
        ui_input::press(key, shift);
        walked.push_back(ui_input::focused());
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"One", "Two", "Three", "One", "Three"}));

    // The arrows move to the nearest button that way, and stay where there is none.
    const std::vector<std::pair<KeyCode, std::string>> arrows = {
        {KeyCode::UpArrow, "One"},     {KeyCode::RightArrow, "Two"}, {KeyCode::DownArrow, "Three"},
        {KeyCode::LeftArrow, "Three"}, {KeyCode::UpArrow, "One"},    {KeyCode::RightArrow, "Two"}};
    // Starts on Three, where the Tab walk ended. Up reaches One, straight above it, and Right
    // reaches Two. Down from Two has nothing directly below and takes Three, off to the left, and
    // Left from Three finds no button and stays.
    for (const auto& [key, expected] : arrows) {
        ui_input::press(key);
        EXPECT_EQ(ui_input::focused(), expected);
    }

    // The focused button shows it; Return presses it alone.
    const Button* two = buttons["Two"];
    // Two holds the focus after the last arrow. Its tint goes above 1, which a multiplier needs in
    // order to lighten a dark button.
    EXPECT_NE(two->targetGraphic->stateTint, buttons["One"]->targetGraphic->stateTint);
    EXPECT_GT(two->targetGraphic->stateTint.r, 1.1f);
    ui_input::press(KeyCode::Return);
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"Two", 1}}));

    // Escape closes the screen, which allows it.
    ui_input::press(KeyCode::Escape);
    EXPECT_FALSE(manager->IsGUILoaded(kClosable));
}

TEST_F(KeyboardScreenTest, EscapeClosesTheLastScreenThatAllowsItAndNoOther) {
    manager->ShowGUI(kClosable);
    manager->ShowGUI(kFixed);
    engine::Runtime::get().frame();
    // Tab and the arrows keep to the top screen.
    for (KeyCode key :
         {KeyCode::Tab, KeyCode::RightArrow, KeyCode::DownArrow, KeyCode::LeftArrow}) {
        // The fixed screen was opened last and lies on top, so no key may carry the focus to the
        // buttons of the screen below it.
        ui_input::press(key);
        EXPECT_TRUE(onScreen(kFixed, events->currentSelectedGameObject())) << ui_input::focused();
    }
    // The top screen refuses to close, so Escape passes over it and closes the one below. The
    // second Escape finds no screen that allows it and changes nothing.
    ui_input::press(KeyCode::Escape);
    EXPECT_FALSE(manager->IsGUILoaded(kClosable));
    EXPECT_TRUE(manager->IsScreenOpen(kFixed));
    ui_input::press(KeyCode::Escape);
    EXPECT_TRUE(manager->IsScreenOpen(kFixed));
}

TEST_F(KeyboardScreenTest, PointerHoverAndPressTintTheButtonVisibly) {
    manager->ShowGUI(kClosable);
    engine::Runtime::get().frame();
    // Indexing adds a null entry for a missing name, so a screen that failed to load ends at the
    // assert below.
    Button* one = buttonsOf(kClosable)["One"];
    ASSERT_NE(one, nullptr);
    // A reference, so each later read sees the current tint, while hovered and pressed are copies
    // taken before the next event changes it.
    const engine::ui::Graphic& shown = *one->targetGraphic;
    // White means 1 in each component, the neutral tint from which the two differences at the end
    // are measured.
    EXPECT_EQ(shown.stateTint, engine::Color::white());
    // Pointer events take screen pixels, so the middle is worked out from the button's pixel rect
    // and not from its authored place.
    engine::ui::Rect place = engine::ui::rectTransformOf(one->gameObject()).pixelRect();
    engine::Vec2 middle{place.x + place.width / 2, place.y + place.height / 2};
    events->pointerMove(middle);
    const engine::Color hovered = shown.stateTint;
    events->pointerDown(middle, engine::ui::PointerButton::Left);
    const engine::Color pressed = shown.stateTint;
    // A dark button gets lighter under the pointer and darker while pressed, by a tenth at least.
    EXPECT_GE(hovered.r - 1, 0.1f);
    EXPECT_GE(1 - pressed.r, 0.1f);
}
