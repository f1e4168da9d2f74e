/*
 * Shows the options panel inside the pause and stores the options when the screen closes.
 */
#include "ui/frontend/pause/ui_pause_options.h"

#include "core/options/game_options.h"
#include "engine/ui/selectable.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/frontend/main_menu.h"

namespace ui {

void UIPause_Options::FillData() {
    if (exitbutton) {
        exitbutton->onClick.removeAllListeners();
        exitbutton->onClick.addListener([self = engine::Ref<UIPause_Options>(this)] {
            if (self) self->OnCloseScreen();
        });
    }
    // Searches the children only when the field is not set yet; a panel found is kept for the next
    // call.
    if (!options)
        options = engine::Ref(gameObject().getComponentInChildren<UIMainMenuOptions>(true));
    if (!options) return;
    // Without a parent menu the panel's back control only hides it.
    options->Init(nullptr);
    options->gameObject().setActive(true);
}

void UIPause_Options::OnCloseScreen() {
    // Saved first and outside the manager check, so the options are stored even without a manager.
    core::GameOptions::Save();
    if (GameMode_GUIManager* manager = UI::Get()) manager->DisableGUI(GUIType::PAUSE_OPTIONS);
}

}  // namespace ui
