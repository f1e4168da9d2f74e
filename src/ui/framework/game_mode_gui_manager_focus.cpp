// The screen manager's focus and interface colours.

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/event_system.h"
#include "input/input_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/interface_colors.h"

namespace ui {

namespace {

engine::ui::EventSystem* events() {
    return engine::ui::EventSystem::current();
}

std::string nameOf(const engine::GameObject* go) {
    return go ? go->name() : std::string("null");
}

}  // namespace

void GameMode_GUIManager::start() {
    // With the pad in control its console pads take Back themselves.
    if (auto* system = gameObject().getComponent<engine::ui::EventSystem>())
        system->onUnhandledCancel.addListener([self = engine::Ref<GameMode_GUIManager>(this)] {
            // The listener may outlive the manager, hence the reference check. Pad control is
            // tested at each cancel, so switching devices needs no new registration.
            if (self && !input::InputEventManager::IsGamePadControlled())
                self->CloseTopScreenRequest();
        });
}

void GameMode_GUIManager::SetFocus(engine::GameObject* go) {
    // Without pad control not even the first selected object changes.
    if (!input::InputEventManager::IsGamePadControlled()) return;
    startRoutine(UpdatingSelected(engine::Ref<engine::GameObject>(go)));
}

engine::Routine GameMode_GUIManager::UpdatingSelected(engine::Ref<engine::GameObject> go) {
    // Set at once, while the selection itself follows a frame later. The event system is fetched
    // anew after the wait because the current one may have changed or gone.
    if (engine::ui::EventSystem* system = events()) system->firstSelectedGameObject = go;
    co_await engine::nextFrame();
    if (engine::ui::EventSystem* system = events()) {
        // The object is held by reference during the wait; if it was destroyed in that frame, null
        // is selected instead of a dangling pointer.
        system->setSelectedGameObject(go.get());
        system->setFocusShown(true);  // only the pad sets the focus here
    }
    engine::Log::info("<color=green> Focus changed to: " + nameOf(go.get()) + "</color>");
}

void GameMode_GUIManager::ClearFocus() {
    // Clears the selection only; the first selected object stays until ClearFirstFocus.
    if (engine::ui::EventSystem* system = events()) system->setSelectedGameObject(nullptr);
    engine::Log::info("2 --------------------------------------ClearFocus ");
}

engine::GameObject* GameMode_GUIManager::GetFocus() const {
    engine::ui::EventSystem* system = events();
    return system ? system->currentSelectedGameObject() : nullptr;
}

bool GameMode_GUIManager::IsFocus(const engine::GameObject* go) const {
    // Without an event system nothing has the focus, so only null matches.
    if (!events()) return go == nullptr;
    return GetFocus() == go;
}

void GameMode_GUIManager::SetFirstFocus(engine::GameObject* go) {
    engine::ui::EventSystem* system = events();
    if (!system) return;
    // Set before the reset, so the new object is in place when the event system is switched on
    // again.
    system->firstSelectedGameObject = engine::Ref<engine::GameObject>(go);
    ResetEventSystem();
    engine::Log::info("3 --------------------------------------SetFirstFocus to: " + nameOf(go));
}

void GameMode_GUIManager::ClearFirstFocus() {
    engine::ui::EventSystem* system = events();
    if (!system) return;
    system->firstSelectedGameObject = {};
    ResetEventSystem();
    engine::Log::info("4 --------------------------------------ClearFirstFocus ");
}

void GameMode_GUIManager::ResetEventSystem() {
    // The reset takes a frame, so callers return before the event system is enabled again.
    if (events()) startRoutine(cResetEventSystem());
}

engine::Routine GameMode_GUIManager::cResetEventSystem() {
    // The event system sits on the game mode's object with the manager: it is switched off and
    // on rather than its object.
    engine::ui::EventSystem* system = events();
    if (!system) co_return;
    // The same system that was switched off must be switched on again, so it is kept rather than
    // looked up after the wait, and skipped if destroyed meanwhile.
    engine::Ref<engine::ui::EventSystem> kept(system);
    system->setEnabled(false);
    co_await engine::nextFrame();
    if (kept) kept->setEnabled(true);
}

engine::Color GameMode_GUIManager::GetGUIColor(const std::string& color_key) {
    // The default table is fetched on first use; a table assigned earlier is kept.
    if (!ConversationColors) ConversationColors = ColorHolderAsset::interfaceColors();
    return ConversationColors->GetColor(color_key);
}

engine::Color GameMode_GUIManager::GetLerpColor(float percentage) {
    engine::Color negative = GetNegativeColor();
    engine::Color positive = GetPositiveColor();
    // At 25 percent t is 0.25, so a channel going from 1.0 to 0.2 becomes 0.8; 150 percent is
    // clamped to the positive colour. Alpha is mixed in the same way.
    float t = std::clamp(percentage / 100.0f, 0.0f, 1.0f);
    auto mix = [t](float from, float to) { return from + (to - from) * t; };
    return {mix(negative.r, positive.r), mix(negative.g, positive.g), mix(negative.b, positive.b),
            mix(negative.a, positive.a)};
}

std::string GameMode_GUIManager::GetGUIColorHex(const std::string& color_key) {
    return colorToHex(GetGUIColor(color_key));
}

}  // namespace ui
