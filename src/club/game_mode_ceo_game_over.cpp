/*
 * Stores why the game was lost as one number in the player history sheet, so the setters, the
 * reset and the queries all share that single value.
 */
#include "club/game_mode_ceo.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "data/hub/player_history_sheet.h"
#include "engine/core/log.h"

namespace club {
namespace {
constexpr const char* kGameOverKey = "GameOver";
}  // namespace

void GameMode_CEO::MarkGameAsLost(GameOverType losetype) {
    // The sheet holds floats, so the enum goes through int: Money is written as 1.0 and
    // GetGameOverType casts it back to 1. Such small whole numbers survive the trip exactly.
    core::GameMode_DataManager::GetPlayerHistorySheet(kGameOverKey)->Value =
        static_cast<float>(static_cast<int>(losetype));
}

void GameMode_CEO::UnSet_GameOver() {
    MarkGameAsLost(GameOverType::None);
}

GameMode_CEO::GameOverType GameMode_CEO::GetGameOverType() {
    return static_cast<GameOverType>(
        static_cast<int>(core::GameMode_DataManager::GetPlayerHistorySheet(kGameOverKey)->Value));
}

// Whatever reads back as non-zero counts as lost, whichever reason it stands for.
bool GameMode_CEO::IsGameOver() {
    return GetGameOverType() != GameOverType::None;
}

void GameMode_CEO::CEO_NoMoneyEnd() {
    MarkGameAsLost(GameOverType::Money);
    engine::Log::info("YOU ARE A LOSER AND FREAKING BAD PLAYER. MONEY GAME OVER");
}

void GameMode_CEO::CEO_WrongObjectivesEnd() {
    MarkGameAsLost(GameOverType::Objectives);
    engine::Log::info("YOU ARE A LOSER AND FREAKING BAD PLAYER. OBJECTIVES GAME OVER");
}

}  // namespace club
