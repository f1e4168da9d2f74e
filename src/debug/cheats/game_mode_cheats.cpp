/*
 * Turns cheat requests into screen and money actions. At start-up the player's name decides
 * whether the cheat bar opens; after that, the open and close calls pass straight to the shared
 * screen helpers, and money changes go to the data manager as events. Without a data manager, the
 * name check and the money calls do nothing.
 */
#include "debug/cheats/game_mode_cheats.h"

#include "base/ui/gui_type.h"
#include "core/data_manager/data_events.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "debug/cheats/cheat_access.h"
#include "debug/cheats/cheat_screens.h"
#include "engine/core/time.h"

namespace debug {

engine::Routine GameMode_Cheats::Init() {
    core::GameMode_DataManager* data = core::DM::Get();
    if (data && CheatAccess::grants(data->GetPlayerName()))
        openScreen(ui::GUIType::CHEATS_CEO_MOBILE);
    co_return;
}

// Counts down by frame time and may end slightly below 0, so tests should compare with 0 by order,
// not equality.
void GameMode_Cheats::update() {
    if (activeTimeout > 0) activeTimeout -= engine::Time::deltaTime();
}

void GameMode_Cheats::OpenGUI() {
    openScreen(currentCheatScreen());
}

void GameMode_Cheats::CloseGUI() {
    closeScreen(currentCheatScreen());
}

void GameMode_Cheats::OpenShowMood(bool show) {
    showScreen(ui::GUIType::CHEATS_CEO_STATUS, show);
}

void GameMode_Cheats::OpenFreeCamControl(bool show) {
    showScreen(ui::GUIType::CEO_FREECAM_CONTROL, show);
}

void GameMode_Cheats::OpenFPS() {
    openScreen(ui::GUIType::CHEATS_FPS);
}

void GameMode_Cheats::CloseFPS() {
    closeScreen(ui::GUIType::CHEATS_FPS);
}

void GameMode_Cheats::AddMoney() {
    if (core::GameMode_DataManager* data = core::DM::Get())
        data->ChangeMoney(core::DataMoneyChangedEvent(_AddMoney));
}

// The amount is already negative, so it is sent like an addition; negating it here would pay money
// in.
void GameMode_Cheats::RemoveMoney() {
    if (core::GameMode_DataManager* data = core::DM::Get())
        data->ChangeMoney(core::DataMoneyChangedEvent(_RemoveMoney));
}

}  // namespace debug
