/*
 * Registers the handlers that carry screen requests to the HUD and its two small companion
 * screens. Each one finds its target from the screen named in the request and passes on just the
 * data that target needs.
 */
#include "ui/club/hud/hud_requests.h"

#include "core/screens/gamer_requests.h"
#include "core/screens/hud_requests.h"
#include "core/screens/sponsor_requests.h"
#include "engine/core/log.h"
#include "ui/club/hud/hud_day_prompts.h"
#include "ui/club/hud/hud_gamer_info.h"
#include "ui/club/hud/hud_people_waiting.h"
#include "ui/club/hud/ui_ceo_hud.h"
#include "ui/framework/loaded_screen.h"

namespace ui {

void addHudRequests(ScreenRequestHandlers& handlers) {
    // The club HUD's refresh shows the special characters' bonuses as they stand.
    handlers.on<core::HudRefreshRequest>([](const core::HudRefreshRequest& r) {
        if (auto* hud = loadedScreen<UICEOHUD>(r.screen)) hud->RefreshSpecialCharacterBonus();
    });
    // The HUD's day prompts show the sponsor event that is ready; without the HUD nothing shows.
    handlers.on<core::SponsorEventStartRequest>([](const core::SponsorEventStartRequest& r) {
        // The prompts are a component below the HUD's object, not a screen of their own, so the
        // HUD must be open and is then searched for them.
        GameMode_GUIManager* manager = UI::Get();
        CanvasLoader* hud =
            manager && manager->IsScreenOpen(r.screen) ? manager->GetGUI(r.screen) : nullptr;
        auto* prompts =
            hud ? hud->gameObject().getComponentInChildren<UICEOHUD_PressetsParent>(true) : nullptr;
        // A request that finds no prompts is logged and dropped; it is not kept for later.
        if (prompts)
            prompts->showSponsorEvent();
        else
            engine::Log::warning("The sponsor event has no HUD to show on");
    });
    // The mood card must already be shown when its request arrives, otherwise the request has no
    // effect.
    handlers.on<core::GamerMoodRequest>([](const core::GamerMoodRequest& r) {
        if (auto* mood = shownScreen<UICEOHUD_GamerInfo>(r.screen)) mood->Init(r.gamerId);
    });
    handlers.on<core::PeopleWaitingRequest>([](const core::PeopleWaitingRequest& r) {
        if (auto* waiting = shownScreen<UICEOHUD_PeopleWaiting>(r.screen)) waiting->Init(r.waiting);
    });
}

}  // namespace ui
