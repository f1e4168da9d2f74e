/*
 * Hands the match set-up to the auto-resolve screen and opens it through the GUI manager, or logs
 * a warning and opens nothing.
 */
#include "ui/club/prematch/prematch_autoresolve_port.h"

#include "base/ui/gui_type.h"
#include "engine/core/log.h"
#include "ui/club/prematch/ui_ceo_prematch_autoresolve.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

void ScreenPrematchAutoresolve::openAutoresolve(const match::CEOMatchDataPtr& matchData) {
    GameMode_GUIManager* manager = UI::Get();
    CanvasLoader* loader = manager ? manager->GetGUI(GUIType::CEO_PREMATCH_AUTORESOLVE) : nullptr;
    auto* screen = dynamic_cast<UICEOPrematchAutoresolve*>(loader ? loader->screen.get() : nullptr);
    // A missing manager, loader or screen and a screen of another type all end up as null here.
    if (!screen) {
        engine::Log::warning("The auto-resolve screen is not there to resolve the match");
        return;
    }
    // Init comes before ShowGUI, so the screen has its match when it opens. A screen that was
    // found implies a manager, hence no second check.
    screen->Init(matchData);
    manager->ShowGUI(GUIType::CEO_PREMATCH_AUTORESOLVE);
}

}  // namespace ui
