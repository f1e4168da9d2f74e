#pragma once

#include "../../support/ui_input.h"
#include "engine/core/object.h"
#include "engine/ui/event_system.h"
#include "pad_fixture.h"

// PadTest with the keyboard wired to the event system (Return submits, Escape cancels).
class PadKeysTest : public PadTest {
  protected:
    void SetUp() override {
        PadTest::SetUp();
        if (HasFatalFailure()) return;
        events = ui_input::useKeyboard();
        ASSERT_NE(events, nullptr);
    }

    static void press(engine::KeyCode key) { ui_input::press(key); }
    engine::GameObject* focused() const { return events->currentSelectedGameObject(); }

    // Tabs until the control holds the focus (holding it already counts); false when `most`
    // presses do not get there.
    bool tabTo(engine::Component& control, int most = 300) {
        for (int i = 0; i < most; ++i) {
            if (focused() == &control.gameObject()) return true;
            press(engine::KeyCode::Tab);
        }
        return focused() == &control.gameObject();
    }

    engine::ui::EventSystem* events = nullptr;
};
