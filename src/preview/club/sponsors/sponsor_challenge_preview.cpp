// The sponsor's match challenge over the preview club's live match: the catalog's first.

#include "base/ui/gui_type.h"
#include "core/screens/screen_service.h"
#include "core/screens/sponsor_requests.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/hub/dao.h"
#include "preview/preview_live_match.h"
#include "preview/screen_previews.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/layouts/screen_types.h"

namespace vantaro {
namespace {

void openChallenge(ui::GameMode_GUIManager& manager, const layout::ScreenType& type) {
    // The match goes up first, so the challenge opens over it whichever branch follows.
    showPreviewLiveMatch(manager);
    auto challenges = DB::DAO::Ceo_List_Sponsor_Challenges->fill();
    // With an empty catalog the screen still opens, by its type and without a challenge; otherwise
    // the request carries the first entry.
    if (challenges->empty())
        core::screens().open(type.type);
    else
        core::screens().open(core::SponsorChallengeRequest{challenges->front()});
}

const ScreenPreview kChallengePreview{ui::GUIType::CEO_SPONSOR_CHALLENGE, openChallenge};

}  // namespace
}  // namespace vantaro
