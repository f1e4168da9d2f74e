#pragma once

#include <string>
#include <vector>

#include "../framework/screen_fixture.h"
#include "engine/core/object.h"
#include "input/input_event_manager.h"
#include "support/ui_input.h"
#include "ui/framework/console_ui_manager.h"

// A running game mode with a screen manager, its bus and an event system, plus the gamepad focus
// stack; the gamepad can be switched on as the device in use.
class PadTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure()) return;
        engine::Runtime::get().registerPrefab(input::InputEventManager::kPrefab,
                                              input::InputEventManager::buildPersistentObject);
        console = ui::ConsoleUIManager::Instance();
        ASSERT_NE(console, nullptr);
    }

    // Gamepad control on or off; the device-change event goes out on the bus. The dispatcher
    // itself stays still, so only the events a test raises reach the pads.
    static void gamepad(bool on) { ui_input::gamepadControl(on); }

    static void frames(int count) { engine::Runtime::get().runFrames(count); }

    static engine::GameObject& object(const std::string& name,
                                      engine::GameObject* parent = nullptr) {
        engine::GameObject* o = engine::GameObject::create(name);
        if (parent) o->transform().setParent(&parent->transform(), false);
        return *o;
    }

    // Adds the component to an inactive new object, lets `setup` set its fields and then
    // activates the object, as a screen's template does.
    template <class T, class Setup>
    static T* build(const std::string& name, engine::GameObject* parent, Setup setup) {
        engine::GameObject& o = object(name, parent);
        o.setActive(false);
        T* component = o.addComponent<T>();
        setup(*component);
        o.setActive(true);
        return component;
    }

    ui::ConsoleUIManager* console = nullptr;
};
