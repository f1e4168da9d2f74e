#pragma once

// A running game: a scene whose game mode has a data manager and a bus, loaded through the
// real start-up (the database comes from the game's texts).

#include "base/events/event_manager.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/scene/world_info_game_mode.h"
#include "core/time/schedule_manager.h"
#include "engine/core/runtime.h"

// Loads the scene and steps frames until its game mode has loaded; its data manager, or none
// when it did not load within `maxFrames`.
inline core::GameMode_DataManager* startRunningGame(int maxFrames = 600) {
    engine::Runtime& rt = engine::Runtime::get();
    rt.registerPrefab(core::ScheduleManager::kPersistentObjectPrefab,
                      core::ScheduleManager::buildPersistentObject);
    rt.registerPrefab("RunningGameMode", [](engine::GameObject& o) {
        o.addComponent<core::GameMode_Base>();
        o.addComponent<core::GameMode_DataManager>();
        o.addComponent<core::GameMode_EventManager>();
    });
    rt.registerScene("RunningGame", [](engine::Scene&) {
        auto* info =
            engine::GameObject::create("World_Info")->addComponent<core::World_Info_GameMode>();
        info->gameModeAsset = "RunningGameMode";
    });
    rt.loadScene("RunningGame");
    for (int i = 0; i < maxFrames; ++i) {
        core::GameMode_Base* mode = core::GM::Get();
        if (mode && mode->GameLoaded()) return mode->DataManager();
        rt.frame();
    }
    return nullptr;
}
