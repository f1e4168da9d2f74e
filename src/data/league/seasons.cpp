#include "data/league/seasons.h"

#include <cmath>
#include <utility>

#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/league_context.h"

namespace DB {
namespace {

// The pre-season row of the next season; the season generation writes it under the current
// season, so that one stands in when the next is missing.
Ckyn_pre_season_dataPtr currentPreSeason() {
    int season = league_context::currentSeason();
    if (auto row = DAO::kyn_pre_season_data->getByedition(season + 1)) return row;
    return DAO::kyn_pre_season_data->getByedition(season);
}

long long wholeDay(float time) {
    return std::isfinite(time) ? static_cast<long long>(std::trunc(time)) : 0;
}

// Switches a window flag: on on its opening day, else off on the transfer window's last day.
// The opening day is read from the row itself: the season generation opens both windows on
// the pre-season's first day, whose marker is SeasonStart, and a check by marker would never
// open them again after the first pre-season.
bool checkWindow(const char* key, float Ckyn_pre_season_data::*openingDate) {
    auto flag = Cplayer_history_sheetDAO::GetPlayerHistorySheet(key);
    if (auto row = currentPreSeason()) {
        long long day = wholeDay(league_context::now());
        if (day == wholeDay((*row).*openingDate))
            flag->Value = 1;
        else if (day == wholeDay(row->fichajes_end))
            flag->Value = 0;
    }
    return flag->Value == 1;
}

}  // namespace

DB::KYNLeagueType Ckyn_pre_season_dataDAO::GetDayType(float time) {
    auto row = currentPreSeason();
    if (!row) return DB::KYNLeagueType::CorvelCup;
    long long day = wholeDay(time);
    const std::pair<float, DB::KYNLeagueType> markers[] = {
        {row->start_date, DB::KYNLeagueType::SeasonStart},
        {row->end_date, DB::KYNLeagueType::SeasonEnd},
        {row->change_house_start, DB::KYNLeagueType::ChangeHomeStart},
        {row->fichajes_start, DB::KYNLeagueType::FichajesStart},
        {row->fichajes_end, DB::KYNLeagueType::FichajesEnd}};
    for (const auto& [date, marker] : markers)
        if (wholeDay(date) == day) return marker;
    return DB::KYNLeagueType::CorvelCup;
}

bool Ckyn_pre_season_dataDAO::IsPreSeasonEnded() {
    auto row = currentPreSeason();
    return row && league_context::now() > row->end_date;
}

bool Ckyn_pre_season_dataDAO::CheckPreSeason_FichajesEnabled() {
    return checkWindow(SheetKey::pre_season_fichajes_state, &Ckyn_pre_season_data::fichajes_start);
}

bool Ckyn_pre_season_dataDAO::CheckPreSeason_ChangeHouseEnabled() {
    return checkWindow(SheetKey::pre_season_change_house_state,
                       &Ckyn_pre_season_data::change_house_start);
}

}  // namespace DB
