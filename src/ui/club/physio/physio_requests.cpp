/*
 * Answers the requests to open the physio screen and the ban or injury pop-up: both run through
 * one template that hands the member's gamer to the loaded screen, then shows it.
 */
#include "ui/club/physio/physio_requests.h"

#include "core/screens/gamer_requests.h"
#include "data/ports/club_port.h"
#include "ui/club/physio/ui_ceo_fisio.h"
#include "ui/club/physio/ui_ceo_gamer_ban_injury.h"
#include "ui/framework/loaded_screen.h"

namespace ui {

namespace {

// The screen takes the member's gamer before it shows.
template <class Screen>
void showWithMember(GUIType screen, engine::Component* member) {
    GameMode_GUIManager* manager = UI::Get();
    if (!manager) return;
    auto* clubMember = dynamic_cast<DB::ClubMember*>(member);
    // Init is skipped when no loaded screen is found, but ShowGUI still runs; a member that is not
    // a ClubMember gives a null gamer.
    if (auto* loaded = loadedScreen<Screen>(*manager, screen))
        loaded->Init(clubMember ? clubMember->GamerDataCEO : nullptr);
    manager->ShowGUI(screen);
}

}  // namespace

void addPhysioRequests(ScreenRequestHandlers& handlers) {
    handlers.on<core::PhysioRequest>(
        [](const core::PhysioRequest& r) { showWithMember<UICEOFisio>(r.screen, r.member); });
    handlers.on<core::BanInjuryRequest>([](const core::BanInjuryRequest& r) {
        showWithMember<UICEOGamerBanInjury>(r.screen, r.member);
    });
}

}  // namespace ui
