#pragma once

// A club-mode run for a screen benchmark: logs quiet, an empty store under the temporary folder
// `folder`, the game's ports, 60 frames a second and the event bus; the club mode whose start-up
// only finds its managers.

#include <filesystem>

#include "app/game_content.h"
#include "base/events/event_manager.h"
#include "base/game_type.h"
#include "club/game_mode_ceo.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"

inline void startClubScreenBench(const char* folder) {
    engine::Log::setConsoleEnabled(false);
    engine::Paths::setRoot(std::filesystem::temp_directory_path() / folder);
    vantaro::installPorts();
    vantaro::registerResets();
    engine::Resets::resetAll();
    core::CurrentGameType::set(core::GameType::CEO_MODE);
    DB::DAO::createEmpty();
    engine::Runtime::get().setFixedDelta(1.0f / 60.0f);
    engine::GameObject::create("Bus")->addComponent<core::GameMode_EventManager>();
}

class BenchClubMode : public club::GameMode_CEO {
  public:
    engine::Routine InitializeAll() override {
        findManagers();
        findClubManagers();
        co_return;
    }
};
