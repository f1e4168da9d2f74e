/*
 * Works out the club's final place, record and prize for the season, decides promotion or
 * relegation and plays the outcome back as a timed reveal. The screen's FillData reads the data
 * and passes plain values to the reveal through Init, which stores them and hides the panels. The
 * reveal's routine starts when its component is enabled and reads those fields as it goes, so Init
 * has to run before the routine reaches them. The promotion flag rests on the place alone: the
 * routine still checks the club's fame before it shows the panel.
 */
#include "ui/club/season_end/ui_ceo_end_league.h"

#include <algorithm>

#include "base/util/enum_util.h"
#include "club/game_mode_ceo_team.h"
#include "core/achievements/game_mode_challenges.h"
#include "core/analytics/my_analytics.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/screens/alert_requests.h"
#include "core/screens/screen_service.h"
#include "data/club/fame_levels.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/init_entries_rewards.h"
#include "data/league/teams.h"
#include "data/store/challenges.h"
#include "engine/core/log.h"
#include "league/kyn_tournament_info.h"
#include "ui/club/season_end/season_end_common.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widget_setters.h"

namespace ui {

namespace {

// Places count from 1: 1 to 3 earn promotion, 10 and beyond mean relegation, 4 to 9 keep the
// division.
constexpr int kLastPromotedPlace = 3;
constexpr int kFirstRelegatedPlace = 10;

// Lets an unset button be passed on as a null object instead of being dereferenced.
engine::GameObject* objectOf(engine::Component* component) {
    return component ? &component->gameObject() : nullptr;
}

// Relies on the enum listing the divisions from lowest to highest without gaps. The result is not
// range-checked; FillData keeps the promotion flag off in LeagueChallenger, so a division above
// exists.
DB::KYNLeagueType divisionAbove(DB::KYNLeagueType division) {
    return static_cast<DB::KYNLeagueType>(static_cast<int>(division) + 1);
}

// The same step downwards; FillData keeps the relegation flag off in LeagueBronze.
DB::KYNLeagueType divisionBelow(DB::KYNLeagueType division) {
    return static_cast<DB::KYNLeagueType>(static_cast<int>(division) - 1);
}

core::GameMode_Challenges* challenges() {
    core::GameMode_Base* mode = core::GM::Get();
    return mode ? mode->Challenges() : nullptr;
}

}  // namespace

// --- Reveal ---

void UICEOEndLeagueAnimTest::onEnable() {
    // The reveal starts whenever the object is enabled; Init only prepares it and starts nothing.
    startRoutine(Animation());
}

// Stores the results and puts the widgets in the state the routine starts from: panels hidden,
// figures blank, no next button. Demotion comes before promotion in the arguments, and the
// compiler will not notice two swapped bools.
void UICEOEndLeagueAnimTest::Init(int wins, int defeats, int score, int prize, bool demotion,
                                  bool promotion, DB::KYNLeagueType leagueType, int place) {
    win = wins;
    lose = defeats;
    points = score;
    reward = prize;
    demoteBool = demotion;
    promotionBool = promotion;
    _leagueType = leagueType;
    position = place;
    for (engine::GameObject* panel :
         {medalPanel.get(), statisticsPanels.get(), promotionPanels.get(), demotePanels.get()})
        setShown(panel, false);
    for (const auto& label : {winText, loseText, pointsText, rewardText})
        if (label) label->setText("");
    setShown(objectOf(nextButton.get()), false);
    // The name and icon are filled in while the panel is still hidden. The neighbouring division
    // is computed only under its flag, because not every division has one.
    if (promotion) {
        if (promoteLeagueNameText)
            promoteLeagueNameText->setText(
                league::KYNTournamentInfo::getLeagueName(divisionAbove(leagueType)));
        season_end::showDivisionIcon(promoteleagueIconImage.get(), divisionAbove(leagueType));
    }
    if (demotion) {
        if (demoteLeagueNameText)
            demoteLeagueNameText->setText(
                league::KYNTournamentInfo::getLeagueName(divisionBelow(leagueType)));
        season_end::showDivisionIcon(demoteleagueIconImage.get(), divisionBelow(leagueType));
    }
}

// Explains a promotion earned by place but refused for fame, setting the required level and
// followers beside the club's own. It runs only with promotionBool set. Without a team object both
// follower figures read 0 and the club's fame name is empty.
void UICEOEndLeagueAnimTest::showFameRefusal() {
    engine::Log::info("No promotion. No fame level required");
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    const DB::KYNLeagueType above = divisionAbove(_leagueType);
    auto fame = team ? team->GetFameLevel() : nullptr;
    const core::LocaleLabels labels{
        {"league", league::KYNTournamentInfo::getLeagueName(above)},
        {"fame", DB::CCeo_List_Fame_LevelsDAO::GetFameLevelRequiredByLeague(above)},
        {"number", core::LocaleManager::formatNumber(team ? team->MinFollowersToPromote() : 0)},
        {"fame_team", fame ? DB::CCeo_List_Fame_LevelsDAO::getFameLevelName(*fame) : ""},
        {"number_team", core::LocaleManager::formatNumber(team ? team->TeamFollowers() : 0)}};
    core::screens().open(core::AlertRequest{"_ui_ceo_infohouse_button_info",
                                            "_no_enough_follower_league", false, nullptr, labels});
}

engine::Routine UICEOEndLeagueAnimTest::Animation() {
    using engine::seconds;
    using season_end::countUp;
    using season_end::FigureFormat;
    co_await seconds(0.3f);
    setShown(medalPanel.get(), true);
    co_await seconds(2.0f);
    setShown(statisticsPanels.get(), true);
    co_await seconds(1.0f);
    // Each count is awaited, so the figures run one after another: wins, defeats, points and,
    // after a pause, the prize as money.
    co_await countUp(0, win, winText, duration, FigureFormat::Grouped);
    co_await countUp(0, lose, loseText, duration, FigureFormat::Grouped);
    co_await countUp(0, points, pointsText, duration, FigureFormat::Grouped);
    co_await seconds(0.3f);
    co_await countUp(0, reward, rewardText, duration, FigureFormat::Money);
    // The extra pause is taken only when a panel or a refusal is to follow.
    if (promotionBool || demoteBool) co_await seconds(1.5f);
    // Kept apart from promotionBool, because a refused promotion shows no panel and then the medal
    // stays on screen.
    bool promotionShown = false;
    if (promotionBool) {
        club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
        // Fame is checked at this point of the reveal, not in FillData; a missing team counts as a
        // refusal.
        if (team && team->IsCurrentFameLevelOkToPromote()) {
            season_end::playGuiSound(season_end::kPromotionSound);
            setShown(promotionPanels.get(), true);
            promotionShown = true;
        } else {
            showFameRefusal();
        }
    }
    if (demoteBool) {
        season_end::playGuiSound(season_end::kRelegationSound);
        setShown(demotePanels.get(), true);
    }
    if (promotionShown || demoteBool) {
        co_await seconds(0.2f);
        setShown(medalPanel.get(), false);
    }
    core::GameMode_DataManager* data = core::DM::Get();
    // The credits open for first place in LeagueChallenger, and the flag set below keeps them from
    // opening again.
    if (_leagueType == DB::KYNLeagueType::LeagueChallenger && position == 1 && data &&
        !data->hasShownCredits()) {
        if (GameMode_GUIManager* manager = UI::Get()) manager->ShowGUI(GUIType::CEO_CREDITS);
        data->setCreditsShown();
    }
    co_await seconds(1.0f);
    // Init hid this button, so the player can continue only after the whole reveal.
    setShown(objectOf(nextButton.get()), true);
}

// --- Screen ---

void UICEOEndLeague::FillData() {
    if (!effects) effects = engine::Ref(gameObject().getComponent<UICEOEndLeagueAnimTest>());
    auto kynTeam = season_end::clubTeam();
    std::optional<DB::KYNLeagueType> division = season_end::clubDivision();
    if (!kynTeam || !division) {
        engine::Log::info("The end of league has no club division to show");
        // Init still gets zeros, so the reveal plays without promotion, relegation or credits and
        // still ends with the next button.
        if (effects) effects->Init(0, 0, 0, 0, false, false, DB::KYNLeagueType::LeagueBronze, 0);
        return;
    }
    if (leagueNameText)
        leagueNameText->setText(league::KYNTournamentInfo::getLeagueName(*division));
    season_end::showDivisionIcon(leagueIconImage.get(), *division);

    core::GameMode_DataManager* data = core::DM::Get();
    const int season = data ? data->getCurrentSeason() : 0;
    auto standings = DB::Ckyn_team_dataDAO::getTeamsRankingInLeague(
        season, DB::KYNConferences::Global, *division, 1);
    // The order of the list is the ranking: a club found at index 2 has place 3. Null rows are
    // skipped.
    auto mine = std::find_if(standings.begin(), standings.end(), [&](const auto& row) {
        return row && row->idTeam == kynTeam->id.get();
    });
    // Without a standings row the club shows no place, no record and no division change.
    const bool placed = mine != standings.end();
    const int place = placed ? static_cast<int>(mine - standings.begin()) + 1 : 0;
    if (placed) {
        // Achievements are granted while the data is filled, not when the player continues. The
        // one for no defeats does not depend on the place.
        if (core::GameMode_Challenges* ach = challenges()) {
            if (place == 1) ach->CompleteWinLeague(*division);
            if ((*mine)->defeats == 0)
                ach->CompleteChallenge(DB::DAO::List_Challenges_Marvek->ACH_PERFECT_LEAGUE);
        }
        core::MyAnalytics::LogLeagueEvent(*division, place);
    } else {
        engine::Log::info("The club has no standings row in its " + enumName(*division) +
                          " league of season " + std::to_string(season));
    }

    // Stays 0 when no league of this division has the current season as its edition; the first
    // match ends the loop.
    int prize = 0;
    for (const auto& league : DB::DAO::kyn_league_data->fillBytype(enumName(*division))) {
        if (!league || league->edition != season) continue;
        if (positionText)
            positionText->setText(DB::Ckyn_league_teamDAO::GetPositionLiteral(*league, *kynTeam));
        // The prize of the place the screen shows.
        prize = DB::DAO::KYN_League_Rewards->getCashForPlace(
            league->type.str(), DB::Ckyn_league_dataDAO::getPositionInLeague(*league, *kynTeam));
        break;
    }
    // Place 3 passes as 3 < 4 and place 4 does not. Without a standings row the place is 0, which
    // would pass too, so placed has to be tested.
    const bool promotion = placed && place < kLastPromotedPlace + 1 &&
                           *division != DB::KYNLeagueType::LeagueChallenger;
    // Place 10 passes as 10 > 9, while place 9 stays up.
    const bool relegation =
        placed && place > kFirstRelegatedPlace - 1 && *division != DB::KYNLeagueType::LeagueBronze;
    // The row is read only when placed is true, since mine is otherwise the end iterator.
    if (effects)
        effects->Init(placed ? (*mine)->wins : 0, placed ? (*mine)->defeats : 0,
                      placed ? (*mine)->ranking_score : 0, prize, relegation, promotion, *division,
                      place);
}

void UICEOEndLeague::ShowData() {
    if (!nextButton) return;
    // Cleared first, so that a repeated ShowData does not make one click fire twice.
    nextButton->onClick.removeAllListeners();
    nextButton->onClick.addListener(this, &UICEOEndLeague::onClickContinue);
}

void UICEOEndLeague::onEnable() {
    UIScreenBase::onEnable();
    if (ConsoleUIManager* console = ConsoleUIManager::Instance())
        console->ActivateConsoleUI(&gameObject());
}

void UICEOEndLeague::onDisable() {
    // Mirrors onEnable in reverse: the console UI is released before the base class disables.
    if (ConsoleUIManager* console = ConsoleUIManager::Instance())
        console->DeactivateConsoleUI(&gameObject());
    UIScreenBase::onDisable();
}

void UICEOEndLeague::onClickContinue() {
    season_end::sendNextToFlow(GUIType::CEO_END_LEAGUE);
}

}  // namespace ui
