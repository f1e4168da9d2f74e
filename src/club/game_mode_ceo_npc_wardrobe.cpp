#include "club/game_mode_ceo_npc_wardrobe.h"

#include "club/ceo_services_port.h"

namespace club {

engine::Routine GameMode_CEONPCWardrobe::InitializeAll() {
    co_await startClubScene(true);
    ceoServicesPort().fillWardrobeLoader();
}

}  // namespace club
