// The season's end screens over the preview club, their timed reveals played to the end.

#include "base/ui/gui_type.h"
#include "engine/ui/selectable.h"
#include "preview/preview_club.h"
#include "preview/screen_previews.h"
#include "ui/club/season_end/ui_ceo_end_season.h"
#include "ui/club/season_end/ui_ceo_sponsor_results.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/layouts/screen_types.h"

namespace vantaro {
namespace {

// The longest reveal of either screen, in game seconds.
constexpr float kRevealSeconds = 20.0f;

template <class Screen>
Screen* shown(ui::GameMode_GUIManager& manager, ui::GUIType type) {
    manager.ShowGUI(type);
    ui::CanvasLoader* loader = manager.GetGUI(type);
    return dynamic_cast<Screen*>(loader ? loader->screen.get() : nullptr);
}

// The places in the competitions, then the sponsors, until the last sponsor box shows.
void openEndSeason(ui::GameMode_GUIManager& manager, const layout::ScreenType& type) {
    auto* screen = shown<ui::UICEOEndSeason>(manager, type.type);
    if (!screen || screen->sponsorsBox.empty() || !screen->sponsorsBox.back()) return;
    engine::Ref<ui::UICEOEndSeasonSponsor> last = screen->sponsorsBox.back();
    playUntil([last] { return !last || last->gameObject().activeSelf(); }, kRevealSeconds);
}

// Every contract judged, sped up as the player's button speeds it, until next shows.
void openSponsorResults(ui::GameMode_GUIManager& manager, const layout::ScreenType& type) {
    auto* screen = shown<ui::UICEOSponsorResults>(manager, type.type);
    if (!screen || !screen->effects || !screen->effects->nextButton) return;
    screen->effects->FastButton();
    engine::Ref<engine::ui::Button> next = screen->effects->nextButton;
    playUntil([next] { return !next || next->gameObject().activeSelf(); }, kRevealSeconds);
}

const ScreenPreview kEndSeasonPreview{ui::GUIType::CEO_END_SEASON, openEndSeason};
const ScreenPreview kSponsorResultsPreview{ui::GUIType::CEO_SPONSOR_RESULTS, openSponsorResults};

}  // namespace
}  // namespace vantaro
