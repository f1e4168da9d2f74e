/*
 * Fills and plays two steps of the match result screen: the latest league results and the league
 * table. For both, Init looks up the club's division, fills the rows and hides the next button,
 * while onEnable starts a timed routine that ends in panelDone, which brings the button back. Init
 * therefore has to run before that routine ends, or the button stays hidden. Fast-forward changes
 * the global time scale, so the end of the routine and onDisable both set it back to 1.
 */
#include "ui/club/match_result/result_league_panels.h"

#include <algorithm>

#include "base/util/enum_util.h"
#include "club/game_mode_ceo_team.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "data/club/fame_levels.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/league/kyn_league_type.h"
#include "data/league/teams.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "league/kyn_tournament_info.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/league_sprites.h"
#include "ui/framework/widgets/widget_icons.h"

namespace ui {

using core::LocaleManager;
using DB::KYNLeagueType;
using Item = UICEOMatchResultLeagueResultsItem;
using Results = UICEOMatchResultLeagueResults;
using TableItem = UICEOMatchResultLeagueTableItem;
using Info = UICEOMatchResultLeagueInfo;
using Table = UICEOMatchResultLeagueTableEffects;

namespace {

// Init can run more than once on the same button, so old listeners go first and a click sets a
// single scale. The scale is captured by value because the click comes long after this call.
void bindFastForward(const engine::Ref<engine::ui::Button>& button, float scale) {
    setShown(button.get(), true);
    if (!button) return;
    button->onClick.removeAllListeners();
    button->onClick.addListener([scale] { engine::Time::setTimeScale(scale); });
}

// Restores normal speed as well as swapping the buttons; otherwise a fast-forward pressed here
// would carry on into whatever follows.
void panelDone(const engine::Ref<engine::ui::Button>& next,
               const engine::Ref<engine::ui::Button>& fastForward) {
    setShown(next.get(), true);
    setShown(fastForward.get(), false);
    engine::Time::setTimeScale(1);
}

// An unknown team leaves the image as it is; no placeholder is set.
void requestEmblem(int teamId, const engine::Ref<engine::ui::Image>& image) {
    auto team = DB::DAO::kyn_team_data->getByid(teamId);
    if (team && image) widgets::requestTeamEmblem(*team, image.get());
}

std::string teamName(int teamId) {
    auto team = DB::DAO::kyn_team_data->getByid(teamId);
    return team ? DB::Ckyn_team_dataDAO::getTeamName(*team) : std::string();
}

// The club's division; none without a club or with a name that is no division.
std::optional<KYNLeagueType> clubDivision() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    auto kyn = team ? team->KynTeam() : nullptr;
    if (!kyn) return std::nullopt;
    return parseEnum<KYNLeagueType>(kyn->current_division.str());
}

// Gives 0 without a club; callers compare the result directly with the team ids of matches and
// table rows.
int clubTeamId() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    return team ? team->TeamId() : 0;
}

// The season doubles as the league edition in the lookups below, with 0 when there is no data
// manager.
int currentSeason() {
    core::GameMode_DataManager* data = core::DM::Get();
    return data ? data->getCurrentSeason() : 0;
}

}  // namespace

// --- Round results ---

void Item::Init(const DB::Ckyn_league_match_data& match) {
    // Team names may be typed by the player: plain text.
    if (leftTeamNameText) leftTeamNameText->setPlainText(teamName(match.idTeam1));
    if (rightTeamNameText) rightTeamNameText->setPlainText(teamName(match.idTeam2));
    requestEmblem(match.idTeam1, leftTeamIconImage);
    requestEmblem(match.idTeam2, rightTeamIconImage);
    if (leftTeamResultText)
        leftTeamResultText->setText(LocaleManager::formatNumber(match.scoreTeam1));
    if (rightTeamResultText)
        rightTeamResultText->setText(LocaleManager::formatNumber(match.scoreTeam2));
    // Rows are filled again for other matches, so both frames are cleared before at most one is
    // lit.
    setShown(yourBoxGOLeft, false);
    setShown(yourBoxGORight, false);
    const int club = clubTeamId();
    if (match.idTeam2 == club)
        setShown(yourBoxGORight, true);
    else if (match.idTeam1 == club)
        setShown(yourBoxGOLeft, true);
}

// Finds the club's league first and then its matches. Each early return leaves the result rows
// untouched, but the buttons are already set up, so the step can still be finished.
void Results::Init() {
    setShown(nextButton.get(), false);
    bindFastForward(fastForwardButton, 6);
    auto division = clubDivision();
    if (!division) return;
    DB::Ckyn_league_dataPtr league;
    // The first row of this season's Global conference, group 1, with the club's division wins. A
    // type that does not parse gives an empty optional, which cannot equal the division, known to
    // be set here.
    for (const auto& row : DB::DAO::kyn_league_data->fillByedition(currentSeason()))
        if (row && row->conference.str() == "Global" && row->groupp == 1 &&
            parseEnum<KYNLeagueType>(row->type.str()) == division) {
            league = row;
            break;
        }
    if (!league) return;
    // Only the club league's matches of the round.
    auto matches = DB::Ckyn_league_dataDAO::getLastPlayedMatches(0.1f);
    // Null rows are dropped along with other leagues' matches, so the sort and the loop below can
    // dereference freely.
    std::erase_if(matches, [&](const auto& m) { return !m || m->idLeague != league->id; });
    // Sorted oldest to newest and then read from the back. Being stable, it keeps matches of equal
    // date in their given order, so the later of them is shown first.
    std::stable_sort(matches.begin(), matches.end(),
                     [](const auto& a, const auto& b) { return a->date < b->date; });
    constexpr size_t kShown = 6;
    // This check also keeps the unsigned index below from wrapping. With 8 matches, row 0 takes
    // index 7 and row 5 takes index 2.
    if (matches.size() < kShown) return;
    for (size_t i = 0; i < kShown && i < leagueResultsItem.size(); ++i)
        if (leagueResultsItem[i]) leagueResultsItem[i]->Init(*matches[matches.size() - 1 - i]);
}

void Results::onEnable() {
    startRoutine(animation());
}

void Results::onDisable() {
    // Stopping the routine means panelDone may never run, so the time scale has to be reset here
    // too.
    stopAllRoutines();
    engine::Time::setTimeScale(1);
}

engine::Routine Results::animation() {
    co_await engine::seconds(animationSeconds);
    OnFinishedAnimating();
}

void Results::OnFinishedAnimating() {
    panelDone(nextButton, fastForwardButton);
}

// --- League table ---

void TableItem::Init(const DB::Ckyn_league_team& leagueTeam, int current, int previous) {
    const int teamId = leagueTeam.idTeam;
    auto team = DB::DAO::kyn_team_data->getByid(teamId);
    requestEmblem(teamId, shieldImage);
    // Positions count from 0 in code and from 1 on screen: 0 is written as "1.".
    if (positionText) positionText->setText(std::to_string(current + 1) + ".");
    if (flagImage && team)
        flagImage->sprite =
            widgets::toSprite(DB::Ckyn_team_dataDAO::getTeamCountryIcon(team.get()));
    if (teamNameText) teamNameText->setPlainText(teamName(teamId));
    if (scoreText) scoreText->setText(LocaleManager::formatNumber(leagueTeam.ranking_score));
    auto division = clubDivision();
    // An empty division equals no league, so without one this is false and both the promote and
    // demote marks are shown.
    const bool challenger = division == KYNLeagueType::LeagueChallenger;
    setShown(positionImagePromote, !challenger);
    setShown(positionImageDemote, division != KYNLeagueType::LeagueBronze);
    club::GameMode_CEOTeam* club = club::GameMode_CEOTeam::Get();
    // Only the club's own row carries the frame and the fame level.
    if (teamId == clubTeamId()) {
        setShown(yourBoxGO, true);
        if (fameText) {
            setShown(fameText.get(), true);
            auto fame = club ? club->GetFameLevel() : nullptr;
            fameText->setText(fame ? DB::CCeo_List_Fame_LevelsDAO::getFameLevelName(*fame) : "");
            GameMode_GUIManager* manager = UI::Get();
            // A fame level can only have come from a club, so testing fame also covers the club
            // pointer used below. In the top division the colour is positive whatever the fame, as
            // there is no promotion left to qualify for.
            if (manager && fame)
                fameText->color = challenger || club->IsCurrentFameLevelOkToPromote()
                                      ? manager->GetPositiveColor()
                                      : manager->GetNegativeColor();
        }
    } else {
        // Undoes the own-row look, since the same row object may have shown the club before.
        setShown(yourBoxGO, false);
        setShown(fameText.get(), false);
    }
    // A smaller index is a better place: from 4 to 2 lights the up arrow, from 2 to 4 the down
    // arrow, and an unchanged place lights neither.
    setShown(positionUpImage, current < previous);
    setShown(positionDownImage, current > previous);
}

namespace {

// A null league hides the whole box, which is how the caller shows that there is nothing below the
// lowest division.
void showLeague(Info* info, const DB::Ckyn_league_dataPtr& league) {
    if (!info) return;
    setShown(info->parent, league != nullptr);
    if (!league) return;
    auto type = parseEnum<KYNLeagueType>(league->type.str());
    if (!type) return;
    const auto& icons = DB::Ckyn_league_dataDAO::LeagueIcons();
    auto icon = icons.find(*type);
    if (icon != icons.end()) widgets::setIcon(info->logoLeague.get(), icon->second.path);
    if (info->nameLeague)
        info->nameLeague->setText(league::KYNTournamentInfo::getLeagueName(*type));
}

}  // namespace

// Fills the table by matching the new ranking with the stored one, then the boxes for the leagues
// above and below. Without a division both boxes are hidden and the rows are left alone.
void Table::Init() {
    setShown(nextButton.get(), false);
    bindFastForward(fastForwardButton, 20);
    auto division = clubDivision();
    if (!division) {
        if (promoteLeague) setShown(promoteLeague->parent, false);
        if (demoteLeague) setShown(demoteLeague->parent, false);
        return;
    }
    auto ranking = DB::Ckyn_team_dataDAO::getTeamsRankingInLeague(
        currentSeason(), DB::KYNConferences::Global, *division, 1);
    std::vector<std::shared_ptr<DB::Ckyn_league_team>> previous;
    if (core::GameMode_DataManager* data = core::DM::Get()) previous = data->GetStoredRanking();
    for (size_t i = 0; i < teamBox.size() && i < ranking.size(); ++i) {
        if (!teamBox[i] || !ranking[i]) continue;
        // The old place is the team's index in the stored ranking, found by team id because the
        // order has changed since; it stays -1 if the team is not there.
        int before = -1;
        for (size_t j = 0; j < previous.size(); ++j)
            if (previous[j] && previous[j]->idTeam == ranking[i]->idTeam) {
                before = static_cast<int>(j);
                break;
            }
        teamBox[i]->Init(*ranking[i], static_cast<int>(i), before);
    }
    if (*division == KYNLeagueType::LeagueChallenger) {
        if (promoteLeague) setShown(promoteLeague->parent, false);
    } else {
        auto up = DB::Ckyn_league_dataDAO::GetPromoteLeague(*division);
        showLeague(promoteLeague.get(), up);
        if (up && promoteLeague && promoteLeague->requiredFameText) {
            auto type = parseEnum<KYNLeagueType>(up->type.str());
            club::GameMode_CEOTeam* club = club::GameMode_CEOTeam::Get();
            std::string fame = LocaleManager::getLiteral(
                "_ui_hire_required_fame",
                {{"fame", type ? DB::CCeo_List_Fame_LevelsDAO::GetFameLevelRequiredByLeague(*type)
                               : std::string()}});
            // Two lines: the localized fame requirement, then the follower minimum in brackets, so
            // 5000 gives "(5000 " and the localized word. The number is written without digit
            // grouping.
            promoteLeague->requiredFameText->setText(
                fame + "\n(" + std::to_string(club ? club->MinFollowersToPromote() : 0) + " " +
                LocaleManager::getLiteral("_ui_common_followers") + ")");
        }
    }
    if (*division == KYNLeagueType::LeagueBronze)
        showLeague(demoteLeague.get(), nullptr);
    else
        showLeague(demoteLeague.get(), DB::Ckyn_league_dataDAO::GetDemoteLeague(*division));
}

void Table::onEnable() {
    startRoutine(rows());
}

void Table::onDisable() {
    stopAllRoutines();
    engine::Time::setTimeScale(1);
}

engine::Routine Table::rows() {
    // All rows are hidden before the first wait, so the full table is not seen ahead of the
    // reveal.
    for (const auto& row : teamBox)
        if (row) setShown(row.get(), false);
    for (const auto& row : teamBox) {
        if (row) setShown(row.get(), true);
        // The wait also runs for an empty slot, so the length depends on the list size alone: 10
        // slots at 0.2 take 2 seconds.
        co_await engine::seconds(rowSeconds);
    }
    panelDone(nextButton, fastForwardButton);
}

}  // namespace ui
