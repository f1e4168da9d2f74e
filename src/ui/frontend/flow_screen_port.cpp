/*
 * Passes each call of the manager flow on to the GUI manager, which is looked up anew every time
 * and never kept. While there is no manager, the calls that show or close something do nothing.
 */
#include "ui/frontend/flow_screen_port.h"

#include <utility>

#include "ui/framework/game_mode_gui_manager.h"

bool FlowScreens::isScreenOpen(GUIType guiType) {
    GameMode_GUIManager* manager = UI::Get();
    // No manager counts as no open screen.
    return manager && manager->IsScreenOpen(guiType);
}

void FlowScreens::showScreen(GUIType guiType) {
    if (GameMode_GUIManager* manager = UI::Get()) manager->ShowGUI(guiType);
}

void FlowScreens::closeScreen(GUIType guiType) {
    if (GameMode_GUIManager* manager = UI::Get()) manager->DisableGUI(guiType);
}

// The callback is moved into the manager; without a manager no alert appears and answer is dropped
// without being called.
void FlowScreens::showCEOAlert(const std::string& title, const std::string& desc, bool hasCancel,
                               std::function<void(bool ok)> answer) {
    // No cancel answer: an alert with a cancel button is left through its accept button.
    if (GameMode_GUIManager* manager = UI::Get())
        manager->ShowCEOAlert(title, desc, hasCancel, std::move(answer), std::string(),
                              std::string(), std::string());
}

void FlowScreens::showHireStaff(club::CEOStaffType staffType) {
    if (GameMode_GUIManager* manager = UI::Get()) manager->ShowCEOHireStaffGUI(staffType);
}

void FlowScreens::showPlayerInfoStackable(int gamerId) {
    if (GameMode_GUIManager* manager = UI::Get()) manager->ShowPlayerInfoStackable(gamerId);
}
