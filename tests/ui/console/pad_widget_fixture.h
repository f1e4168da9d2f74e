/*
 * Gives a test PadTest's running game with names as its means of checking: SetUp installs a glyph
 * maker whose sprites carry the requested path as their name, spriteOf reads that name back from
 * an image, and buttons write their own name into the shared clicks list. A test normally calls
 * useGamepad first, builds controls and then runs frames before it looks at the result.
 */
#pragma once

// Pads on screen controls: glyph sprites made up on demand, a device switch that always tells
// the listeners, and small builders for controls that note their clicks.

#include <memory>
#include <string>
#include <vector>

#include "base/events/event_manager.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "input/input_event_manager.h"
#include "input/input_events.h"
#include "pad_fixture.h"
#include "support/glyph_source.h"

class PadWidgetTest : public PadTest {
  protected:
    void SetUp() override {
        PadTest::SetUp();
        if (HasFatalFailure()) return;
        standInGlyphs([](const std::string& path) {
            auto sprite = std::make_shared<engine::ui::Sprite>();
            sprite->name = path;
            return std::shared_ptr<const engine::ui::Sprite>(sprite);
        });
    }

    // Switches the control and tells every listener, even when the device stays the same.
    static void useGamepad(bool on) {
        // A real change goes through gamepad(), which sends the device event itself. With the
        // device unchanged, the flag is set and the event raised by hand, so listeners hear one
        // event either way.
        if (input::InputEventManager::isControllingGamePad() != on) {
            gamepad(on);
            return;
        }
        input::InputEventManager::SetGamePadControlled(on);
        core::GameMode_EventManager::TriggerEvent(input::InputDeviceChangedEvent());
    }

    static void frame(int count = 1) { frames(count); }

    static engine::GameObject* child(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* object = engine::GameObject::create(name);
        if (parent) object->transform().setParent(&parent->transform(), false);
        return object;
    }

    // A button that counts its clicks.
    engine::ui::Button* button(const std::string& name, engine::GameObject* parent = nullptr) {
        auto* made = child(parent, name)->addComponent<engine::ui::Button>();
        // The name is captured by value, because the reference parameter may be gone by the time
        // of a click. The captured fixture must outlive the button's clicks.
        made->onClick.addListener([this, name] { clicks.push_back(name); });
        return made;
    }
    static engine::ui::Toggle* toggle(const std::string& name,
                                      engine::GameObject* parent = nullptr) {
        return child(parent, name)->addComponent<engine::ui::Toggle>();
    }
    static engine::ui::Image* image(const std::string& name, engine::GameObject* parent = nullptr) {
        return child(parent, name)->addComponent<engine::ui::Image>();
    }
    // A null image and an image without a sprite both give the empty string.
    static std::string spriteOf(const engine::ui::Image* shown) {
        return shown && shown->sprite ? shown->sprite->name : std::string();
    }
    static engine::GameObject* focus() {
        ui::GameMode_GUIManager* gui = ui::UI::Get();
        return gui ? gui->GetFocus() : nullptr;
    }

    std::vector<std::string> clicks;
};
