/*
 * Runs the portrait scene from start to finish: it puts up the loading screen, starts the
 * portraits of all teams and moves on to the house when the finished event arrives.
 */
#include "club/game_mode_ceo_photocall.h"

#include "base/events/event_manager.h"
#include "club/club_portraits.h"
#include "core/events/photocall_events.h"
#include "core/scene/scene_loader.h"
#include "core/screens/alert_requests.h"
#include "core/screens/screen_service.h"

namespace club {

engine::Routine GameMode_CEOPhotocallGamerGeneration::InitializeAll() {
    // The portrait scene leaves the stored game type alone.
    co_await startClubScene(false);
    core::screens().open(core::PortraitLoadingRequest{true});
    // Subscribed before the work starts, so the finished event is caught even if it is raised
    // during the call below.
    core::GameMode_EventManager::AddListener<core::PhotocallFinishedEvent>(
        this, &GameMode_CEOPhotocallGamerGeneration::OnPhotocallFinished);
    clubPortraits().generateAllTeamsPhotos();
}

void GameMode_CEOPhotocallGamerGeneration::OnPhotocallFinished(core::PhotocallFinishedEvent&) {
    core::screens().open(core::PortraitLoadingRequest{false});
    core::SceneLoader::LoadCEOHouse();
}

void GameMode_CEOPhotocallGamerGeneration::onDestroy() {
    ClubSceneMode::onDestroy();
    // Without this the event manager would keep a callback into a destroyed object.
    core::GameMode_EventManager::RemoveListener<core::PhotocallFinishedEvent>(
        this, &GameMode_CEOPhotocallGamerGeneration::OnPhotocallFinished);
}

}  // namespace club
