/*
 * Forwards the game core's screen port to the static loading screen and curtain calls, and to the
 * screen manager component of a mode's object; the port keeps no state of its own.
 */
#include "ui/frontend/screen_services.h"

#include "core/game_mode/routine_wait.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/ui_curtain.h"
#include "ui/frontend/loading.h"

namespace ui {

using core::RunAndWait;

void LoadingScreenPort::LoadingShow() {
    Loading::Show();
}

void LoadingScreenPort::LoadingSetProgress(float percent, const std::string& textKey) {
    Loading::SetProgress(percent, textKey);
}

void LoadingScreenPort::LoadingHide() {
    Loading::Hide();
}

void LoadingScreenPort::CurtainHide() {
    UICurtain::Hide();
}

void LoadingScreenPort::CurtainShow(std::function<void()> onClosed) {
    UICurtain::Show(std::move(onClosed));
}

bool LoadingScreenPort::LoadingIsOpen() {
    return Loading::IsOpen();
}

bool LoadingScreenPort::CurtainIsOpen() {
    return UICurtain::IsOpen();
}

GameMode_GUIManager* LoadingScreenPort::FindScreenManager(engine::GameObject& modeObject) {
    return modeObject.getComponent<GameMode_GUIManager>();
}

// FindScreenManager hands out a pointer while this takes a reference, so a caller has to test that
// pointer for null between the two calls.
engine::Routine LoadingScreenPort::InitScreenManager(GameMode_GUIManager& manager) {
    return RunAndWait(&manager, manager.Init());
}

}  // namespace ui
