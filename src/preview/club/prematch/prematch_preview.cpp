/*
 * Registers the openers of three pre-match screens: the pre-match itself, its command bar and the
 * automatic resolution. Each one sets up the preview friendly first, and the last two then read
 * the simulator's shared matchData, so that order must be kept. The first two also go through the
 * GUI manager and fill the screen object it returns.
 */
#include "match/kyn_match_simulator.h"
#include "preview/preview_match.h"
#include "preview/screen_previews.h"
#include "ui/club/prematch/prematch_autoresolve_port.h"
#include "ui/club/prematch/ui_ceo_prematch.h"
#include "ui/club/prematch/ui_ceo_prematch_buttons.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/layouts/screen_types.h"

namespace vantaro {
namespace {

using Manager = ui::GameMode_GUIManager;
using Type = layout::ScreenType;

// Both screens stand on a friendly between the two preview teams.
const ScreenPreview kPrematchPreviews[] = {
    {ui::GUIType::CEO_PREMATCH,
     [](Manager& manager, const Type& type) {
         setPreviewFriendly();
         manager.ShowGUI(type.type);
         ui::CanvasLoader* loader = manager.GetGUI(type.type);
         // The cast gives null for a missing loader, an empty screen or another class; the screen
         // then stays open and only ShowData is skipped.
         if (auto* screen =
                 dynamic_cast<ui::UICEOPrematch*>(loader ? loader->screen.get() : nullptr))
             screen->ShowData();
     }},
    // The command bar stands over its pre-match, as it opens there in play.
    {ui::GUIType::CEO_PREMATCH_INFO,
     [](Manager& manager, const Type& type) {
         setPreviewFriendly();
         manager.ShowGUI(ui::GUIType::CEO_PREMATCH);
         ui::CanvasLoader* prematch = manager.GetGUI(ui::GUIType::CEO_PREMATCH);
         if (auto* screen =
                 dynamic_cast<ui::UICEOPrematch*>(prematch ? prematch->screen.get() : nullptr))
             screen->ShowData();
         manager.ShowGUI(type.type);
         ui::CanvasLoader* loader = manager.GetGUI(type.type);
         // The bar takes the match separately, since ShowData was called on the pre-match screen
         // and not on the bar.
         if (auto* bar =
                 dynamic_cast<ui::UICEOPrematchButtons*>(loader ? loader->screen.get() : nullptr))
             bar->setPrematch(match::KYNMatchSimulator::matchData);
     }},
    {ui::GUIType::CEO_PREMATCH_AUTORESOLVE,
     [](Manager&, const Type&) {
         setPreviewFriendly();
         ui::ScreenPrematchAutoresolve{}.openAutoresolve(match::KYNMatchSimulator::matchData);
     }},
};

}  // namespace
}  // namespace vantaro
