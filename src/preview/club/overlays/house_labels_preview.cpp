#include "preview/club/overlays/house_labels_preview.h"

#include <memory>
#include <string>

#include "base/events/base_event.h"
#include "base/game_type.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/club_founding.h"
#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/save/save_game.h"
#include "core/scene/scene_loader.h"
#include "data/catalogs/mission_types.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace vantaro {
namespace {

constexpr int kMaxHouseFrames = 3000;
// Frames after the day starts, for the members to reach their rooms.
constexpr int kSettleFrames = 30;

club::PlayerControllerCEO* manager() {
    core::GameMode_Base* mode = core::GM::Get();
    return mode ? dynamic_cast<club::PlayerControllerCEO*>(mode->Player()) : nullptr;
}

// The season's start is read and left; a pop-up is closed.
void answerHoldingScreens(club::PlayerControllerCEO& controller) {
    const std::string state = controller.CurrentStateName();
    if (state == "CEO_SeasonStart")
        controller.ManageEvent(
            std::make_shared<club::CEOGUIClickNextEvent>(ui::GUIType::CEO_START_LEAGUE));
    else if (state == "CEO_ShowGenericGUI")
        controller.ManageEvent(std::make_shared<core::ClickedCloseEvent>(false));
}

// Steps until that scene is active and its game mode has loaded.
bool reach(engine::Runtime& runtime, const std::string& sceneName) {
    for (int i = 0; i < kMaxHouseFrames; ++i) {
        engine::Scene* active = runtime.activeScene();
        core::GameMode_Base* mode = core::GM::Get();
        if (active && active->name() == sceneName && mode && mode->GameLoaded()) return true;
        runtime.frame();
    }
    return false;
}

}  // namespace

bool enterLabelsPreviewHouse(engine::Runtime& runtime) {
    // A new club game: the customisation scene, the club founded with the default picks (the
    // wizard's own choice), the story skipped and the first house entered.
    DB::SaveGame::CreateNewGame(core::GameType::CEO_MODE);
    if (!reach(runtime, "CEO_Customize_Menu")) {
        engine::Log::error("The new game did not reach its customisation scene");
        return false;
    }
    if (!club_flow::ClubFounding::finish(club_flow::ClubFounding::defaultClub())) return false;
    club::GameMode_CEOHistory::ignoreTutorialHard = true;
    core::SceneLoader::LoadCEOHouse();

    bool arrived = false;
    for (int i = 0; i < kMaxHouseFrames && !arrived; ++i) {
        runtime.frame();
        core::GameMode_Base* mode = core::GM::Get();
        club::PlayerControllerCEO* controller = manager();
        if (!mode || !mode->GameLoaded() || !controller) continue;
        answerHoldingScreens(*controller);
        // The new club's house intro flies first; the day starts when it has handed back.
        core::GameMode_CameraManager* cameras = mode->CameraManager();
        arrived =
            controller->CurrentStateName() == "CEO_Idle" && cameras && !cameras->IntroHouseCamera();
    }
    if (!arrived) {
        engine::Log::error("The first house did not reach its day");
        return false;
    }
    // Mid-season: the five room presets and the broken structures are part of the game.
    for (DB::CEOHistoryBlock block :
         {DB::CEOHistoryBlock::HUD_PRESSET_INICIATIVE, DB::CEOHistoryBlock::HUD_PRESSET_SCOUTING,
          DB::CEOHistoryBlock::HUD_PRESSET_REST, DB::CEOHistoryBlock::HUD_PRESSET_TRAIN,
          DB::CEOHistoryBlock::HUD_PRESSET_HYPE, DB::CEOHistoryBlock::STRUCTURE_BREAK})
        club::GameMode_CEOHistory::unlockHistoryBlock(block);
    for (int i = 0; i < kSettleFrames; ++i)
        runtime.frame();
    return true;
}

bool settlePreviewHouse(engine::Runtime& runtime) {
    club::PlayerControllerCEO* controller = manager();
    if (!controller) return false;
    // Taking the day up again shows what waits for it, a frame or more later.
    controller->ManageEvent(std::make_shared<core::StopTaskEvent>());
    int idleFrames = 0;
    for (int i = 0; i < kMaxHouseFrames && idleFrames < kSettleFrames; ++i) {
        runtime.frame();
        controller = manager();
        if (!controller) return false;
        answerHoldingScreens(*controller);
        idleFrames = controller->CurrentStateName() == "CEO_Idle" ? idleFrames + 1 : 0;
    }
    if (idleFrames >= kSettleFrames) return true;
    engine::Log::error("The house's day did not come back to the manager");
    return false;
}

}  // namespace vantaro
