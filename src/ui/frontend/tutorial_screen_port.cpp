/*
 * Passes the tutorial's screen requests on to the GUI manager, which is fetched anew for each
 * request. While there is no manager, a screen counts as closed, and requests to show or disable
 * one are dropped without an error.
 */
#include "ui/frontend/tutorial_screen_port.h"

#include "engine/core/log.h"
#include "ui/framework/game_mode_gui_manager.h"

bool TutorialScreens::IsScreenOpen(GUIType guiType) {
    GameMode_GUIManager* manager = UI::Get();
    return manager && manager->IsScreenOpen(guiType);
}

void TutorialScreens::ShowGUI(GUIType guiType) {
    if (GameMode_GUIManager* manager = UI::Get()) manager->ShowGUI(guiType);
}

void TutorialScreens::DisableGUI(GUIType guiType) {
    if (GameMode_GUIManager* manager = UI::Get()) manager->DisableGUI(guiType);
}

void TutorialScreens::InitTutorialScreen(CEOMissionTutorial, bool) {
    engine::Log::error("NOT BUILT: UICEOTutorial.Init");
}

void TutorialScreens::InitTipObject(engine::GameObject&, const std::string&) {
    engine::Log::error("NOT BUILT: UICEOTutorialObject.Init");
}
