// The league's start over the preview club, its reveal played to the next button.

#include "base/ui/gui_type.h"
#include "preview/preview_club.h"
#include "preview/screen_previews.h"
#include "ui/club/preseason/start_league.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/layouts/screen_types.h"

namespace vantaro {
namespace {

// The time limit given to playUntil along with the condition that the next button's box is active.
constexpr float kRevealSeconds = 12.0f;

void openStartLeague(ui::GameMode_GUIManager& manager, const layout::ScreenType& type) {
    manager.ShowGUI(type.type);
    ui::CanvasLoader* loader = manager.GetGUI(type.type);
    auto* effects =
        loader && loader->screen
            ? loader->screen->gameObject().getComponentInChildren<ui::UICEOStartLeagueEffects>(true)
            : nullptr;
    // Without the effects or the button box there is nothing to wait for; the screen stays open as
    // ShowGUI left it.
    if (!effects || !effects->nextButtonBox) return;
    // The condition holds its own reference to the box instead of reaching through the effects,
    // and a reference that has become empty counts as finished.
    engine::Ref<engine::GameObject> next = effects->nextButtonBox;
    playUntil([next] { return !next || next->activeSelf(); }, kRevealSeconds);
}

const ScreenPreview kStartLeaguePreview{ui::GUIType::CEO_START_LEAGUE, openStartLeague};

}  // namespace
}  // namespace vantaro
