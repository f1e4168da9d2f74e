#include "engine/ui/selectable.h"
#include "preview/preview_live_match.h"
#include "preview/screen_previews.h"
#include "ui/debug/match/ui_cheat_screen_ceo_match.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/layouts/screen_types.h"

namespace vantaro {
namespace {

// The match cheats over the preview teams' live match, the club's win power raised once and
// the rival's lowered once: both steps are in the log.
void showMatchCheats(ui::GameMode_GUIManager& manager, const layout::ScreenType& type) {
    showPreviewLiveMatch(manager);
    manager.ShowGUI(type.type);
    ui::CanvasLoader* loader = manager.GetGUI(type.type);
    auto* cheats =
        dynamic_cast<ui::UICheatScreenCEOMatch*>(loader ? loader->screen.get() : nullptr);
    if (!cheats) return;
    if (cheats->addMyIniciativaButton) cheats->addMyIniciativaButton->onClick.invoke();
    if (cheats->removeRivalIniciativaButton) cheats->removeRivalIniciativaButton->onClick.invoke();
}

const ScreenPreview kMatchCheatsPreview{ui::GUIType::CEO_MATCH_CHEATS, showMatchCheats};

}  // namespace
}  // namespace vantaro
