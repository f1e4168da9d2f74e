#include "data/hub/player_history_sheet.h"

#include "data/hub/dao.h"
#include "engine/core/log.h"

namespace DB {

Cplayer_history_sheetDAO::RowPtr Cplayer_history_sheetDAO::getOrCreate(std::string_view key) {
    DbString k(key);
    if (auto row = getByid(k)) return row;
    auto row = std::make_shared<Cplayer_history_sheet>();
    row->id = k;
    save(row, true);
    return row;
}

Cplayer_history_sheetDAO::RowPtr Cplayer_history_sheetDAO::GetPlayerHistorySheet(
    std::string_view key) {
    // The one caller that tells a missing sheet from an empty one: it says so in the log.
    if (DAO::player_history_sheet.holdsTable()) return DAO::player_history_sheet->getOrCreate(key);
    engine::Log::error("player_history_sheet is not loaded; key " + std::string(key));
    auto row = std::make_shared<Cplayer_history_sheet>();
    row->id = DbString(key);
    return row;
}

namespace SheetKey {

std::string tutorialStepCompleted(int step) {
    return "ceo_tutorial_last_step_completed__" + std::to_string(step);
}

std::string echelonBioId(int slot) {
    return "ceo_echeleor_bio_id_" + std::to_string(slot);
}

}  // namespace SheetKey

}  // namespace DB
