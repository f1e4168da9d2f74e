// The offers after a game over, with the first offer chosen as the player's press on it would.

#include "base/ui/gui_type.h"
#include "engine/ui/selectable.h"
#include "preview/screen_previews.h"
#include "ui/club/new_club/ui_ceo_team_offers.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/ui_screen_base.h"
#include "ui/layouts/screen_types.h"

namespace vantaro {
namespace {

void openTeamOffers(ui::GameMode_GUIManager& manager, const layout::ScreenType& type) {
    manager.ShowGUI(type.type);
    ui::CanvasLoader* loader = manager.GetGUI(type.type);
    auto* offers = dynamic_cast<ui::UICEOTeamOffers*>(loader ? loader->screen.get() : nullptr);
    if (!offers || offers->teamboxes.empty() || !offers->teamboxes.front()) return;
    if (engine::ui::Button* choose = offers->teamboxes.front()->selectButton.get()) choose->press();
}

const ScreenPreview kTeamOffersPreview{ui::GUIType::CEO_TEAM_OFFER, openTeamOffers};

}  // namespace
}  // namespace vantaro
