#include "club/game_mode_ceo_npc_wardrobe.h"

#include "base/ui/gui_type.h"
#include "core/screens/house_requests.h"
#include "core/screens/screen_service.h"

namespace club {

engine::Routine GameMode_CEONPCWardrobe::InitializeAll() {
    co_await startClubScene(true);
    // The looks editor of the scene fills its data.
    core::screens().open(core::LooksEditorRefreshRequest{});
}

}  // namespace club
