#include "engine/ui/standalone_input_module.h"

#include "engine/input/input.h"
#include "engine/input/input_axes.h"
#include "engine/ui/event_system.h"

namespace engine::ui {

namespace {
constexpr int kPointerButtons = 3;
}

void StandaloneInputModule::update() {
    EventSystem* events = EventSystem::current();
    if (!events || &events->gameObject() != &gameObject()) return;
    const Vec2 pointer = Input::mousePosition();
    if (Input::mouseDelta() != Vec2{}) events->pointerMove(pointer);
    for (int b = 0; b < kPointerButtons; ++b) {
        auto button = static_cast<PointerButton>(b);
        if (Input::getMouseButtonDown(b)) events->pointerDown(pointer, button);
        if (Input::getMouseButtonUp(b)) events->pointerUp(pointer, button);
    }
    if (Vec2 wheel = Input::mouseScrollDelta(); wheel != Vec2{}) events->scroll(pointer, wheel);
    if (!submitButton.empty() && InputAxes::down(submitButton)) events->submit();
    if (!cancelButton.empty() && InputAxes::down(cancelButton)) events->cancel();
}

}  // namespace engine::ui
