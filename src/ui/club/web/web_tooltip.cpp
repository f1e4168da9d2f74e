/*
 * Fills the shared tooltip panel of a competition type when the pointer enters a hover area and
 * hides it when the pointer leaves. Init is the single entry point: it splits divisions from the
 * other types, since the two take their length, team count and format from different sources. The
 * figures come from the calendar tables, the balance values and the tournament rewards, read anew
 * on each hover.
 */
#include "ui/club/web/web_tooltip.h"

#include <algorithm>

#include "base/util/enum_util.h"
#include "core/localization/locale_manager.h"
#include "data/club/balance.h"
#include "data/hub/dao.h"
#include "data/league/calendars.h"
#include "data/league/init_entries_rewards.h"
#include "league/kyn_team_inscriber.h"
#include "league/kyn_tournament_info.h"
#include "ui/framework/widget_setters.h"

namespace ui {

namespace {

using core::LocaleManager;
using DB::KYNLeagueType;

bool isDivision(KYNLeagueType type) {
    return type >= KYNLeagueType::LeagueBronze && type <= KYNLeagueType::LeagueChallenger;
}

}  // namespace

// A division lasts its matches times the days between them, in whole weeks: 10 matches 3 days
// apart are 30 days and give 4. Without a calendar row the result is 0.
int UICEOWebCompetitionTooltip::weeksOf(KYNLeagueType type) {
    const std::string name = enumName(type);
    if (isDivision(type)) {
        auto calendar = DB::DAO::KYN_Ceo_Calendar->getByleague_type(name);
        return calendar ? calendar->match_amount * calendar->days_between_match / 7 : 0;
    }
    // Null rows must go before the sort, because its comparison dereferences both sides.
    auto rows = DB::DAO::KYN_Calendar->fillByleague_type(name);
    std::erase(rows, nullptr);
    if (rows.empty()) return 0;
    // Days compare as text, which is enough to bring equal days together; being stable, the sort
    // keeps the table's order among them.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a->day_of_week.str() < b->day_of_week.str();
    });
    // The first two rows add up when they share a day: Friday 4 and Friday 3 give 7 weeks, while
    // Friday 4 and Monday 4 give 4.
    int weeks = rows[0]->week_amount;
    if (rows.size() >= 2 && rows[0]->day_of_week.str() == rows[1]->day_of_week.str())
        weeks += rows[1]->week_amount;
    return weeks;
}

// The cases go by the enum's numeric values, so renumbering KYNLeagueType would shift them here,
// in getLeagueType and in fillTeamsInfo. Types 5 to 7 count four groups: a group size of 4 gives
// 16.
int UICEOWebCompetitionTooltip::getTeamsAmount(KYNLeagueType type) {
    const auto& balance = *DB::DAO::KYN_Balance;
    const int value = static_cast<int>(type);
    if (value == 0) return static_cast<int>(balance.gb_kyn_pro_league_1st_team_amount.value());
    if (value == 1) return static_cast<int>(balance.gb_kyn_pro_league_2nd_team_amount.value());
    if (value == 2) return static_cast<int>(balance.gb_kyn_corvel_cup_team_amount.value());
    if (value == 3 || value == 4)
        return static_cast<int>(balance.gb_kyn_pro_final_team_amount.value());
    if (value >= 5 && value <= 7)
        return 4 * static_cast<int>(balance.gb_kyn_halvren_group_team_amount.value());
    if (value >= 8 && value <= 10) return 12;
    if (value >= 11 && value <= 13) return 8;
    return 1;
}

std::string UICEOWebCompetitionTooltip::getLeagueType(KYNLeagueType type) {
    const int value = static_cast<int>(type);
    if (value == 2) return LocaleManager::getLiteral("_ui_common_playoff_type");
    if (value == 1) return LocaleManager::getLiteral("_ui_common_league_type");
    return LocaleManager::getLiteral("_ui_common_league_type") + " " +
           LocaleManager::getLiteral("_ui_common_playoff_type");
}

void UICEOWebCompetitionTooltip::Init(KYNLeagueType type) {
    gameObject().setActive(true);
    // Without an unfinished league of the club there is no start to show.
    auto start = DB::CKYN_CalendarDAO::GetCurrentSeasonStartDate();
    setPlainText(startDate, start ? LocaleManager::formatDateShort(*start) : "-");
    setPlainText(duration, std::to_string(weeksOf(type)) + " " +
                               LocaleManager::getLiteral("_ui_common_week"));
    if (isDivision(type)) {
        setPlainText(classifiedTeams,
                     std::to_string(league::KYNTeamInscriber::TEAMS_CHANGE_DIVISION));
        setPlainText(format, LocaleManager::getLiteral("_ui_common_league_type"));
    } else {
        setPlainText(classifiedTeams, std::to_string(getTeamsAmount(type)));
        setPlainText(format, getLeagueType(type));
    }
    fillTeamsInfo(type);
    fillRewards(type);
}

void UICEOWebCompetitionTooltip::fillTeamsInfo(KYNLeagueType type) {
    // Only indexes present in both lists are hidden; the container around them then stays visible
    // for types 3 to 13.
    for (size_t i = 0; i < classifiedTeamsInfo.size() && i < teamsGOs.size(); ++i)
        setShown(teamsGOs[i], false);
    setShown(teamsContent, true);
    const int value = static_cast<int>(type);
    if (value < 3 || value > 13) setShown(teamsContent, false);
}

// The labels set the count: with three labels and two rewards the third row is hidden and its
// label keeps its old text. A null reward hides its row too.
void UICEOWebCompetitionTooltip::fillRewards(KYNLeagueType type) {
    auto rewards = league::KYNTournamentInfo::getRewardsForLeagueType(type);
    const size_t labels = leagueRewards.size();
    for (size_t i = 0; i < labels; ++i) {
        const bool shown = i < rewards.size() && rewards[i];
        if (i < rewardsGo.size()) setShown(rewardsGo[i], shown);
        if (shown)
            setPlainText(leagueRewards[i],
                         LocaleManager::formatMoney(static_cast<float>(rewards[i]->cash), 0));
    }
}

void UICEOWebInfoTooltip::onPointerEnter(engine::ui::PointerEventData&) {
    if (tooltip) tooltip->Init(type);
}

void UICEOWebInfoTooltip::onPointerExit(engine::ui::PointerEventData&) {
    if (tooltip) tooltip->gameObject().setActive(false);
}

}  // namespace ui
