/*
 * Turns a low family relationship into a warning and later a game over, through two saved rows: a
 * pending mark and a count. A new day sets the mark; CheckGameOver consumes it and raises the
 * count. Init has to run first, because without the bound rows the checks report false.
 */
#include "core/game_mode/game_mode_game_over.h"

#include "base/events/event_manager.h"
#include "base/ui/gui_type.h"
#include "core/data_manager/data_events.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/events/time_events.h"
#include "core/game_mode/game_mode_base.h"
#include "core/screens/screen_service.h"
#include "data/club/balance.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"

namespace core {

engine::Routine GameMode_GameOver::Init() {
    gameOverPendingStatus =
        GameMode_DataManager::GetPlayerHistorySheet(DB::SheetKey::gameOverPendingStatus);
    minimumRelationTimes =
        GameMode_DataManager::GetPlayerHistorySheet(DB::SheetKey::minimumRelationTimes);
    // Init can run again to bind the rows afresh without adding a second listener.
    if (!listening_) {
        GameMode_EventManager::AddListener<TimeNewDayEvent>(this, &GameMode_GameOver::OnNewDay);
        listening_ = true;
    }
    co_await engine::nextFrame();
}

void GameMode_GameOver::onDestroy() {
    if (listening_)
        GameMode_EventManager::RemoveListener<TimeNewDayEvent>(this, &GameMode_GameOver::OnNewDay);
    listening_ = false;
}

bool GameMode_GameOver::relationshipLow() {
    DB::Cplayer_history_sheetPtr relation =
        GameMode_DataManager::GetPlayerHistorySheet(DB::SheetKey::Relationship_Family);
    float warning = (*DB::DAO::GameBalance).gb_relacionship_warning.value();
    // A missing row counts as not low, and a value equal to the warning level is not low either.
    return relation && relation->Value < warning;
}

void GameMode_GameOver::OnNewDay(TimeNewDayEvent&) {
    if (GameMode_DataManager* dm = DM::Get())
        dm->ChangeMoney(DataMoneyChangedEvent((*DB::DAO::GameBalance).gb_Daily_Pay_Mother.value()));
    // The mark is not cleared when the relationship recovers; it waits until CheckGameOver finds
    // the relationship low again.
    if (relationshipLow() && gameOverPendingStatus) gameOverPendingStatus->Value = 1;
}

bool GameMode_GameOver::IsPendingAdvise() const {
    return gameOverPendingStatus && gameOverPendingStatus->Value != 0;
}

bool GameMode_GameOver::CheckGameOver() {
    if (!gameOverPendingStatus || !minimumRelationTimes) return false;
    if (!(gameOverPendingStatus->Value > 0) || !relationshipLow()) return false;
    // From a count of 0, the first low check makes it 1 and returns false. Once a later day has
    // set the mark again, the next makes it 2 and returns true.
    minimumRelationTimes->Value += 1;
    gameOverPendingStatus->Value = 0;
    return minimumRelationTimes->Value > 1;
}

void GameMode_GameOver::ResetRelationAdvices() {
    if (minimumRelationTimes) minimumRelationTimes->Value = 0;
}

void GameMode_GameOver::ResolveRelationshipGameOver() {
    screens().open(ui::GUIType::GAME_OVER);
}

void GameMode_GameOver::ResolveKnowledgeGameOver() {
    screens().open(ui::GUIType::GAME_OVER);
}

}  // namespace core
