/*
 * Hands a finished match to the result screen that the GUI manager keeps under the
 * CEO_MATCH_RESULT type.
 */
#include "ui/club/match_result/result_screen_port.h"

#include "base/ui/gui_type.h"
#include "engine/core/log.h"
#include "ui/club/match_result/ui_ceo_match_result.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

void ScreenMatchResult::Init(const match::MatchCEOResult& result) {
    GameMode_GUIManager* manager = UI::Get();
    CanvasLoader* loader = manager ? manager->GetGUI(GUIType::CEO_MATCH_RESULT) : nullptr;
    // A missing manager, loader or screen, or a screen of another type, ends as null here and
    // gives only a warning.
    auto* screen = dynamic_cast<UICEOMatchResult*>(loader ? loader->screen.get() : nullptr);
    if (!screen) {
        engine::Log::warning("The match result screen is not there to show the match");
        return;
    }
    screen->Init(result);
}

}  // namespace ui
