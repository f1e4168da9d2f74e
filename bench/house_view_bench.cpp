#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "../tests/house/first_house_player.h"
#include "app/game_content.h"
#include "app/game_scenes.h"
#include "base/game_type.h"
#include "base/ports/port_slot.h"
#include "base/view/outline_object.h"
#include "club/club_portraits.h"
#include "core/game_mode/game_mode_base.h"
#include "core/save/save_game.h"
#include "core/scene/scene_loader.h"
#include "core/time/schedule_manager.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/platform/sdl_backend.h"
#include "engine/render/texture.h"
#include "house/spawner_content.h"
#include "house/spawner_prefabs.h"
#include "ui/layouts/screen_layouts.h"
#include "view/camera/camera_move_common.h"
#include "view/camera/camera_move_touch.h"
#include "view/lighting/day_light_controller.h"

namespace {

class NoPortraitStages : public club::PortraitRigClubPortraits {
  public:
    bool hasToGenerateAllPhotos() override { return false; }
};

bool stepUntilLoaded(engine::Runtime& rt, const char* sceneName) {
    for (int i = 0; i < 3000; ++i) {
        engine::Scene* active = rt.activeScene();
        core::GameMode_Base* mode = core::GM::Get();
        if (active && active->name() == sceneName && mode && mode->GameLoaded()) return true;
        rt.frame();
    }
    return false;
}

bool enterFirstHouse(engine::Runtime& rt) {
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
    for (int i = 0; i < 600; ++i) {
        first_house::answerHoldingScreens();
        club::PlayerControllerCEO* player = first_house::player();
        if (player && player->CurrentStateName() == "CEO_Idle" && first_house::introOver())
            return true;
        rt.frame();
    }
    return false;
}

// The first house with everyone walking its day, every outline on and the orbit camera panning
// each frame, drawn at 1280 by 720 headless: milliseconds per frame (the goal is 60 frames a
// second, 16.7 ms).
void BM_HouseViewFrame(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    auto root = std::filesystem::temp_directory_path() / "vantaro_house_view_bench";
    engine::Paths::setRoot(root);
    vantaro::installPorts();
    vantaro::registerResets();
    engine::Resets::resetAll();
    engine::Runtime& rt = engine::Runtime::get();
    auto backend = engine::HeadlessBackend::create(1280, 720);
    if (!backend || !backend->drawing()) {
        state.SkipWithError("no drawing context");
        return;
    }
    rt.setBackend(backend.get());
    if (!enterFirstHouse(rt)) {
        state.SkipWithError("the first house did not load");
        return;
    }
    int outlines = 0;
    for (auto* outline : rt.findObjectsOfType<view::OutlineObject>()) {
        outline->isMouseIn = true;
        outline->SetOutline();
        ++outlines;
    }
    // The clock runs, so the day cycle glides between its ticks.
    auto cycles = rt.findObjectsOfType<view::DayLightController>();
    if (auto* clock = core::ScheduleManager::Instance.get()) clock->CEOHistoryCountTime();
    const float cycleStart = cycles.empty() ? 0 : cycles.front()->currentAnimation;
    auto cameras = rt.findObjectsOfType<core::CameraMoveCommon>();
    float direction = 1;
    int frame = 0;
    for (auto _ : state) {
        for (core::CameraMoveCommon* camera : cameras) {
            if (auto* touch = camera->getComponent<view::CameraMoveTouch_CEO>()) {
                touch->controlXPan = 0.01f * direction;
                camera->isCameraPanEnabled = true;
            }
        }
        if (++frame % 120 == 0) direction = -direction;
        rt.frame();
        engine::Texture picture;
        backend->capture(picture);
    }
    state.counters["outlines"] = outlines;
    state.counters["day_glide"] =
        cycles.empty() ? 0 : cycles.front()->currentAnimation - cycleStart;
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    rt.setBackend(nullptr);
    engine::Resets::resetAll();
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_HouseViewFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
