/*
 * Shows the season summary in timed steps: competition results, sponsors, a message and at last an
 * enabled continue button. Enabling the screen starts prepareInfos, which launches the competition
 * and sponsor routines and keeps its own clock instead of waiting for them to finish. The
 * competition step also fetches the contracts that the sponsor step reads, so it has to come
 * first. Whether the button may be used is kept in continueReady, which ShowData reads again
 * whenever it sets the button up.
 */
#include "ui/club/season_end/ui_ceo_end_season.h"

#include <cstdio>
#include <string>

#include "base/util/enum_util.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/game_mode_ceo_team.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/player/player_controller_base.h"
#include "data/catalogs/sponsors.h"
#include "data/club/sponsor_state.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/league_context.h"
#include "engine/core/log.h"
#include "league/kyn_tournament_info.h"
#include "ui/club/season_end/season_end_common.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widget_setters.h"

namespace ui {

namespace {

constexpr float kRelationMax = 100;
// Seconds from the message step until the continue button unlocks.
constexpr float kLastWait = 16.4f;

void setPlain(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (label) label->setPlainText(text);
}

// Up to seven significant digits, no trailing zeros, "." as separator.
std::string generalNumber(double value) {
    char buffer[32];
    // Two wins in three games give 66.66667, and 75.0 becomes 75. The C locale may put a comma in
    // the result, which the loop below turns into a dot.
    std::snprintf(buffer, sizeof buffer, "%.7g", value);
    std::string text(buffer);
    for (char& c : text)
        if (c == ',') c = '.';
    return text;
}

}  // namespace

// --- Competition box ---

void UICEOEndSeasonCompetition::DisableAll() {
    gameObject().setActive(false);
}

void UICEOEndSeasonCompetition::InitForLeague(DB::KYNLeagueType type) {
    gameObject().setActive(true);
    DB::PositionInLeague found = DB::Ckyn_league_dataDAO::getMyPositionInLeageFamily(type);
    // Position 0 stands for no place and shows as a dash.
    setPlain(positionText, found.myPosition == 0 ? "-" : std::to_string(found.myPosition));
    // Without a league or a recognised type the box stays visible with its position, and the name
    // and logo are left as they were.
    if (!found.league) return;
    auto leagueType = parseEnum<DB::KYNLeagueType>(found.league->type.str(), true);
    if (!leagueType) return;
    if (nameText) nameText->setText(league::KYNTournamentInfo::getLeagueName(*leagueType));
    season_end::showDivisionIcon(logoImage.get(), *leagueType);
}

// Takes a league row directly instead of searching by division. Unlike InitForLeague, it hides the
// box again when the type is not recognised.
void UICEOEndSeasonCompetition::InitForPlayedLeague(const DB::Ckyn_league_data& league) {
    gameObject().setActive(true);
    const int place = DB::Ckyn_league_dataDAO::getMyPositionInLeague(league);
    setPlain(positionText, place == 0 ? "-" : std::to_string(place));
    auto type = parseEnum<DB::KYNLeagueType>(league.type.str(), true);
    if (!type) {
        engine::Log::warning("The competition " + std::to_string(league.id) +
                             " has an unknown type: " + league.type.str());
        gameObject().setActive(false);
        return;
    }
    if (nameText) nameText->setText(league::KYNTournamentInfo::getLeagueName(*type));
    season_end::showDivisionIcon(logoImage.get(), *type);
}

// --- Sponsor box ---

void UICEOEndSeasonSponsor::DisableAll() {
    gameObject().setActive(false);
}

void UICEOEndSeasonSponsor::Init(const DB::CCeo_Sponsor_State& contract) {
    // One box serves both states, so Init and InitEmpty each set both children; setting just one
    // could leave the two on screen together.
    setShown(emptyGO.get(), false);
    setShown(contentGO.get(), true);
    // Nothing tells a contract's status at the season's end yet: no empty line for it.
    if (statusContractText) setShown(&statusContractText->gameObject(), false);
    gameObject().setActive(true);
    auto sponsor = DB::DAO::Ceo_List_Sponsors->getByid(contract.id_sponsor);
    if (sponsor && nameText)
        nameText->setText(core::LocaleManager::getLiteral(sponsor->name.str()));
    if (logoImage)
        logoImage->sprite =
            namedSprite(DB::CCeo_List_SponsorsDAO::GetSprite(contract.id_sponsor).path);
    // No games played gives 0 instead of a division by zero. The cast has to come before the
    // division: 3 wins in 4 games give 75, where integer division would give 0.
    const double winRate = contract.games_played == 0 ? 0.0
                                                      : static_cast<double>(contract.games_winned) /
                                                            contract.games_played * 100.0;
    // A sponsor missing from the catalog shows a requirement of 0 and leaves the name label
    // untouched.
    const float required = sponsor ? sponsor->win_percentage_required : 0;
    // "75% of 60%", "2 of 6": the word between is the player's language's.
    const std::string of = " " + core::LocaleManager::getLiteral("_ui_ceo_end_season_out_of") + " ";
    setPlain(victoryPercentageText, generalNumber(winRate) + "%" + of +
                                        core::LocaleManager::formatNumberShort(required, 0) + "%");
    setPlain(eventsAssistText, std::to_string(contract.events_assisted) + of +
                                   std::to_string(contract.events_created));
    setPlain(incomeBonusText,
             core::LocaleManager::formatMoney(static_cast<float>(contract.bonus_winrate), 0));
    if (relationSlider) {
        // The range goes first, so that the value lands on the scale from 0 to 100.
        relationSlider->setRange(0, kRelationMax);
        relationSlider->setValue(contract.team_relation);
    }
}

void UICEOEndSeasonSponsor::InitEmpty() {
    gameObject().setActive(true);
    setShown(contentGO.get(), false);
    setShown(emptyGO.get(), true);
}

// --- Screen ---

void UICEOEndSeason::ShowData() {
    if (continueButton) {
        // Interactable once the sequence has shown everything.
        continueButton->setInteractable(continueReady);
        continueButton->onClick.removeAllListeners();
        continueButton->onClick.addListener(this, &UICEOEndSeason::onClickContinue);
    }
    // Boxes start hidden; the timed routines switch them on one by one.
    for (auto& box : competitionsBox)
        if (box) box->DisableAll();
    for (auto& box : sponsorsBox)
        if (box) box->DisableAll();
}

void UICEOEndSeason::onEnable() {
    UIScreenBase::onEnable();
    // Reset on each enabling, so a screen opened again keeps its button locked until the new
    // sequence ends.
    continueReady = false;
    if (continueButton) continueButton->setInteractable(false);
    if (ConsoleUIManager* console = ConsoleUIManager::Instance())
        console->ActivateConsoleUI(&gameObject());
    startRoutine(prepareInfos());
}

void UICEOEndSeason::onDisable() {
    if (ConsoleUIManager* console = ConsoleUIManager::Instance())
        console->DeactivateConsoleUI(&gameObject());
    UIScreenBase::onDisable();
}

// With T as the wait between categories, competitions start at T, sponsors at 2T and the message
// at 3T; the button unlocks at 3T plus 16.4 seconds.
engine::Routine UICEOEndSeason::prepareInfos() {
    co_await engine::seconds(TIME_BETWEEN_CATEGORIES);
    initCompetitionResults();
    co_await engine::seconds(TIME_BETWEEN_CATEGORIES);
    initSponsors();
    co_await engine::seconds(TIME_BETWEEN_CATEGORIES);
    initMessage();
    co_await engine::seconds(kLastWait);
    continueReady = true;
    if (continueButton) continueButton->setInteractable(true);
}

void UICEOEndSeason::initCompetitionResults() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    // The shared pointers keep these contracts alive until the sponsor boxes are filled. Without a
    // team the list is empty and the sponsor boxes show their empty state.
    sponsorStates =
        team ? team->GetActiveSponsors() : std::vector<std::shared_ptr<DB::CCeo_Sponsor_State>>{};
    startRoutine(showCompetitionResults(0));
}

engine::Routine UICEOEndSeason::showCompetitionResults(int index) {
    // The competitions the club played; a club below them shows its own league.
    std::vector<DB::KYNLeagueType> played;
    // The list keeps the order of types, and its entry at index i goes to the box at index i.
    for (DB::KYNLeagueType type : types)
        if (DB::Ckyn_league_dataDAO::getMyPositionInLeageFamily(type).league)
            played.push_back(type);
    DB::Ckyn_league_dataPtr ownLeague;
    // Looked up only when nothing was played, so the club's own league can appear in the first box
    // and nowhere else.
    if (played.empty())
        ownLeague =
            DB::Ckyn_league_dataDAO::GetTeamCurrrentLeague(DB::league_context::clubTeamId());
    // With two played leagues and four boxes, boxes 0 and 1 are filled and the others stay hidden.
    // Boxes left hidden take the continue branch and cost no waiting time.
    for (; index < static_cast<int>(competitionsBox.size()); ++index) {
        UICEOEndSeasonCompetition* box = competitionsBox[index].get();
        if (!box) continue;
        const auto at = static_cast<std::size_t>(index);
        if (at < played.size())
            box->InitForLeague(played[at]);
        else if (at == 0 && ownLeague)
            box->InitForPlayedLeague(*ownLeague);
        else
            continue;
        co_await engine::seconds(TIME_BETWEEN_CATEGORIES / 5);
    }
}

void UICEOEndSeason::initSponsors() {
    startRoutine(showSponsor(0));
}

engine::Routine UICEOEndSeason::showSponsor(int index) {
    // The steps add up to one TIME_BETWEEN_CATEGORIES: with four boxes each takes a quarter of it.
    // The test avoids dividing by zero when there are no boxes.
    const float step = sponsorsBox.empty() ? 0 : TIME_BETWEEN_CATEGORIES / sponsorsBox.size();
    for (; index < static_cast<int>(sponsorsBox.size()); ++index) {
        if (auto& box = sponsorsBox[index]) {
            // Boxes beyond the last contract show their empty state; contracts beyond the last box
            // are not shown.
            if (index < static_cast<int>(sponsorStates.size()) && sponsorStates[index])
                box->Init(*sponsorStates[index]);
            else
                box->InitEmpty();
        }
        // The wait is outside the box check, so a missing box still takes its step and the pace
        // holds.
        co_await engine::seconds(step);
    }
}

// Each step guards its own object, so a missing GUI manager does not keep the event from the
// player controller. The pending flag is cleared before the event goes out, so whatever handles
// the event finds it already cleared.
void UICEOEndSeason::onClickContinue() {
    if (core::GameMode_DataManager* data = core::DM::Get()) data->setSeasonPending(false);
    if (GameMode_GUIManager* manager = UI::Get()) manager->DisableGUI(GUIType::CEO_END_SEASON);
    core::GameMode_Base* mode = core::GM::Get();
    if (core::PlayerControllerBase* player = mode ? mode->Player() : nullptr)
        player->ManageEvent(std::make_shared<club::CEOCloseEndSeasonEvent>());
}

}  // namespace ui
