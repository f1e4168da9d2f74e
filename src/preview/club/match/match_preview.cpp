#include "club/flow/ceo_state_play_match.h"
#include "data/catalogs/heroes.h"
#include "data/catalogs/tactics.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/league/teams.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "league/kyn_tournament_info.h"
#include "match/kyn_match_simulator.h"
#include "preview/preview_match.h"
#include "preview/screen_previews.h"
#include "ui/club/match/info/info_match.h"
#include "ui/club/match/new_day/new_day_match_info.h"
#include "ui/club/match/simulator/match_simulator.h"
#include "ui/club/prematch/ui_ceo_prematch_buttons.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widgets/league_sprites.h"
#include "ui/layouts/screen_types.h"

namespace vantaro {
namespace {

using Manager = ui::GameMode_GUIManager;
using Type = layout::ScreenType;

template <class Screen>
Screen* screenOf(Manager& manager, ui::GUIType type) {
    ui::CanvasLoader* loader = manager.GetGUI(type);
    return dynamic_cast<Screen*>(loader ? loader->screen.get() : nullptr);
}

// Both sides of the preview league match with the engine's bans and picks, as the live match
// is started with them.
ui::FirstMatchLineUp previewLineUp() {
    match::CEOMatchDataPtr data = setPreviewLeagueMatch();
    return ui::UICEOPrematchButtons::firstMatchLineUp(data.get());
}

match::MatchSide sideOf(const std::vector<DB::CGamer_Data_CeoPtr>& gamers,
                        const std::vector<match::HeroPick>& picks,
                        const DB::CCeo_Tactics_QorPtr& tactic, const DB::Ckyn_team_dataPtr& team) {
    return {gamers, picks, tactic, team};
}

// The live match of the two preview teams, just begun.
void showLiveMatch(Manager& manager, const Type& type) {
    ui::FirstMatchLineUp lineUp = previewLineUp();
    club::CEOState_PlayMatch::bonusPoints = match::MatchBonusPoints{};
    manager.ShowGUI(type.type);
    if (auto* screen = screenOf<ui::UICEOMatchSimulator>(manager, type.type))
        screen->Init(lineUp.myGamers, lineUp.myHeroes, lineUp.rivalGamers, lineUp.rivalHeroes,
                     lineUp.myInitiative, lineUp.rivalInitiative);
}

// The first round of that match set up, which the presentation walks through lane by lane.
void showPresentation(Manager& manager, const Type& type) {
    ui::FirstMatchLineUp lineUp = previewLineUp();
    club::CEOState_PlayMatch::bonusPoints = match::MatchBonusPoints{};
    const match::CEOMatchDataPtr& data = match::KYNMatchSimulator::matchData;
    auto tactics = DB::DAO::Ceo_Tactics_Qor->fill();
    DB::CCeo_Tactics_QorPtr clubTactic = tactics->empty() ? nullptr : tactics->front();
    if (auto* simulator = match::KYNMatchSimulator::Instance())
        simulator->setUpRound(sideOf(lineUp.myGamers, lineUp.myHeroes, clubTactic, data->myTeam),
                              sideOf(lineUp.rivalGamers, lineUp.rivalHeroes,
                                     match::KYNMatchSimulator::rivalTactic(), data->rivalTeam),
                              &club::CEOState_PlayMatch::bonusPoints);
    manager.ShowGUI(type.type);
}

// The club's next league match, as the HUD opens it. The club's boxes are filled from its
// starters, whom the house would field.
void showMatchInfo(Manager& manager, const Type& type) {
    match::CEOMatchDataPtr data = setPreviewLeagueMatch();
    manager.ShowGUI(type.type);
    auto* screen = screenOf<ui::UICEOInfoMatch>(manager, type.type);
    if (!screen) return;
    screen->SetMatchData();
    auto starters = DB::Ckyn_team_dataDAO::getGamersCEOFromTeam(*data->myTeam, true);
    for (const auto& gamer : starters) {
        const auto index = static_cast<size_t>(gamer->current_position - 1);
        if (index >= screen->leftGamersBox.size() || !screen->leftGamersBox[index]) continue;
        auto heroes = DB::CCeo_List_HeroesDAO::getHeroesByPosition(gamer->current_position);
        screen->leftGamersBox[index]->Init(screen, gamer,
                                           heroes && !heroes->empty() ? heroes->front() : nullptr,
                                           true, true, false);
    }
    screen->RefreshGamerSliders();
}

// The morning after a match day, the club's next league match ahead. The club's side is filled
// from the match's club team, which the club mode would name.
void showNewDay(Manager& manager, const Type& type) {
    match::CEOMatchDataPtr data = setPreviewLeagueMatch();
    manager.ShowGUI(type.type);
    auto* screen = screenOf<ui::UICEONewDayMatchInfo>(manager, type.type);
    const DB::Ckyn_team_dataPtr& club = data->myTeam;
    if (!screen || !club) return;
    if (screen->myTeamName)
        screen->myTeamName->setPlainText(DB::Ckyn_team_dataDAO::getTeamName(*club));
    if (screen->myCountryIcon)
        screen->myCountryIcon->sprite =
            widgets::toSprite(league::KYNTournamentInfo::getCountryIcon(club->id_country));
    auto competition = DB::DAO::kyn_league_data->getByid(data->leagueMatch->idLeague);
    if (screen->myRanking && competition)
        screen->myRanking->setText(
            DB::Ckyn_league_teamDAO::GetPositionLiteral(*competition, *club));
    widgets::requestTeamEmblem(*club, screen->myTeamIcon.get());
}

const ScreenPreview kMatchPreviews[] = {
    {ui::GUIType::CEO_MATCH_SIMULATOR, showLiveMatch},
    {ui::GUIType::CEO_MATCH_PRESENTATION, showPresentation},
    {ui::GUIType::CEO_INFO_MATCH, showMatchInfo},
    {ui::GUIType::CEO_NEW_DAY_MATCH_INFO, showNewDay},
};

}  // namespace
}  // namespace vantaro
