#include "engine/ui/standalone_input_module.h"

#include "engine/input/input.h"
#include "engine/input/input_axes.h"
#include "engine/ui/event_system.h"

namespace engine::ui {

namespace {

constexpr int kPointerButtons = 3;

// The keys that move the focus when the selected object does not use them.
void navigateByKey(EventSystem& events, const TextEdit& edit) {
    switch (edit.key) {
        case KeyCode::Tab:
            events.navigateInReadingOrder(edit.shift);
            break;
        case KeyCode::LeftArrow:
            events.navigate(MoveDirection::Left);
            break;
        case KeyCode::RightArrow:
            events.navigate(MoveDirection::Right);
            break;
        case KeyCode::UpArrow:
            events.navigate(MoveDirection::Up);
            break;
        case KeyCode::DownArrow:
            events.navigate(MoveDirection::Down);
            break;
        default:
            break;
    }
}

}  // namespace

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
    for (const TextEdit& edit : Input::textEdits()) {
        if (events->textEdit(edit)) continue;
        if (keyboardNavigation && edit.kind == TextEdit::Kind::Key) navigateByKey(*events, edit);
    }
    if (!submitButton.empty() && InputAxes::down(submitButton)) events->submit();
    if (!cancelButton.empty() && InputAxes::down(cancelButton)) events->cancel();
}

}  // namespace engine::ui
