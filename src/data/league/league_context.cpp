/*
 * Answers the league queries' questions about the running game from the clock, the saved sheet,
 * the club port and the first club row. The ways of naming the club can give different ids, so a
 * caller must keep to the one its query expects.
 */
#include "data/league/league_context.h"

#include <cmath>

#include "base/game_type.h"
#include "data/club/team_data.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/league_ports.h"
#include "data/ports/clock_port.h"

using core::CurrentGameType;
using core::GameType;

namespace DB::league_context {
namespace {

// A missing row and a non-finite value both read as 0; converting the latter to int would be
// undefined.
int sheetInt(const char* key) {
    auto row = Cplayer_history_sheetDAO::GetPlayerHistorySheet(key);
    if (!row || !std::isfinite(row->Value)) return 0;
    return static_cast<int>(row->Value);
}

}  // namespace

float now() {
    return base::port<DB::ClockPort>().running() ? base::port<DB::ClockPort>().GetTime() : 0.0f;
}

int currentSeason() {
    return sheetInt(SheetKey::ceo_current_season);
}

bool isClubMode() {
    GameType type = CurrentGameType::get();
    return type == GameType::CEO_MODE || type == GameType::PRO_MODE;
}

int clubTeamStateId() {
    return base::port<DB::LeagueClubPort>().teamStateId().value_or(0);
}

int firstClubRowId() {
    auto rows = DAO::Ceo_Team_Data->fill();
    return rows->empty() ? 0 : rows->front()->id.get();
}

int clubTeamId() {
    if (auto id = base::port<DB::LeagueClubPort>().teamStateId()) return *id;
    return firstClubRowId();
}

int savedClubTeamId() {
    auto row = Cplayer_history_sheetDAO::GetPlayerHistorySheet(SheetKey::mode_CEO_team_id);
    if (!row) return 1;
    // sheetInt also gives 0 for NaN, infinity and fractions such as 0.4, so these are replaced by
    // 1 too and the cast below stays defined.
    if (sheetInt(SheetKey::mode_CEO_team_id) == 0) row->Value = 1;
    return static_cast<int>(row->Value);
}

}  // namespace DB::league_context
