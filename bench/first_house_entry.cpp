/*
 * Brings a runtime up to a playable first house by loading three scenes in turn and running frames
 * until each one is ready. Scenes, layouts, prefabs, content and the portrait port are all
 * registered before the first load, and the new save is created only once the main scene is up.
 * Every wait is bounded by a frame count, so a load that gets stuck ends in false instead of a
 * hang.
 */
#include "first_house_entry.h"

#include <memory>

#include "../tests/club/house/first_house_player.h"
#include "app/game_scenes.h"
#include "base/game_type.h"
#include "base/ports/port_slot.h"
#include "club/club_portraits.h"
#include "club/house/spawner_content.h"
#include "club/house/spawner_prefabs.h"
#include "core/game_mode/game_mode_base.h"
#include "core/save/save_game.h"
#include "core/scene/scene_loader.h"
#include "engine/core/runtime.h"
#include "ui/layouts/screen_layouts.h"

namespace bench_house {

namespace {

// The new game's portraits are taken as done, so the house opens without the portrait scene.
class NoPortraitStages : public club::PortraitRigClubPortraits {
  public:
    bool hasToGenerateAllPhotos() override { return false; }
};

bool stepUntilLoaded(engine::Runtime& rt, const char* sceneName) {
    // Scene and mode are read again on each pass because a frame may replace either. A matching
    // name is not enough: the mode must exist and report itself loaded. At the 1/60 step set
    // below, 3000 frames are 50 seconds of game time.
    for (int i = 0; i < 3000; ++i) {
        engine::Scene* active = rt.activeScene();
        core::GameMode_Base* mode = core::GM::Get();
        if (active && active->name() == sceneName && mode && mode->GameLoaded()) return true;
        rt.frame();
    }
    return false;
}

}  // namespace

bool enterFirstHouse(engine::Runtime& rt, bool untilIntroOver) {
    rt.setFixedDelta(1.0f / 60.0f);
    core::GameScenes::registerAll(rt);
    layout::registerScreenLayouts(rt);
    house::registerSpawnerPrefabs(rt);
    house::registerSpawnerContent(rt);
    base::installPort<club::ClubPortraitsPort>(std::make_shared<NoPortraitStages>());
    core::SceneLoader::LoadScene(core::SceneType::MAIN);
    if (!stepUntilLoaded(rt, "Main")) return false;
    DB::SaveGame::CreateNewGame(core::GameType::CEO_MODE);
    if (!stepUntilLoaded(rt, "CEO_Customize_Menu")) return false;
    first_house::skipTheStory();
    core::SceneLoader::LoadCEOHouse();
    if (!stepUntilLoaded(rt, "House_Team_Garage")) return false;
    // At most 600 frames, or 10 seconds of game time. Screens are answered before the player is
    // looked up, and a null player just means another frame.
    for (int i = 0; i < 600; ++i) {
        first_house::answerHoldingScreens();
        club::PlayerControllerCEO* player = first_house::player();
        if (player && player->CurrentStateName() == "CEO_Idle" &&
            (!untilIntroOver || first_house::introOver()))
            return true;
        rt.frame();
    }
    return false;
}

}  // namespace bench_house
