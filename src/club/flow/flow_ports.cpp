/*
 * Carries the manager's flow over to the club mode, the alert screens, the camera manager and the
 * manager's body. The running mode is fetched again on each call that needs it, so no pointer
 * outlives a mode change.
 */
#include "club/flow/flow_ports.h"

#include "base/ui/gui_type.h"
#include "club/game_mode_ceo.h"
#include "club/house/ceo_staff_member.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/screens/alert_requests.h"
#include "core/screens/screen_service.h"

namespace club {

namespace {

GameMode_CEO* clubMode() {
    // The cast gives null both when no mode runs and when the running mode is not a club one, so
    // callers need a single test.
    return dynamic_cast<GameMode_CEO*>(core::GM::Get());
}

}  // namespace

bool GameModeFlowPort::showRoundOneMessage() {
    std::optional<GameMode_CEO::MessageInfo> message = GameMode_CEO::GetRoundOneMessagesToShow();
    if (!message) return false;
    core::screens().open(core::CompetitionStartRequest{
        message->leagueIconSprite, message->trophySprite, message->competitionName});
    return true;
}

void GameModeFlowPort::onDayFinished() {
    if (GameMode_CEO* mode = clubMode()) mode->OnDayFinished();
}

void GameModeFlowPort::defaultLocation() {
    core::GameMode_Base* mode = core::GM::Get();
    if (core::GameMode_CameraManager* cameras = mode ? mode->CameraManager() : nullptr)
        cameras->DefaultLocationManager(false);
}

void GameModeFlowPort::warpTo(house::CEOStaffMember& body, engine::Transform* target) {
    body.WarpTo(target);
}

}  // namespace club
