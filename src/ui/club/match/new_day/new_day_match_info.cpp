/*
 * Fills the pop-up about the club's next match from the league tables and turns its button into a
 * scouting order. FillData reads match, competition and both teams afresh and skips what is
 * missing. The click sets the timer's preset, closes the pop-up and then raises a stop-task event.
 * Open takes the console focus, and both CloseScreen and onDisable give it back through
 * leaveConsole.
 */
#include "ui/club/match/new_day/new_day_match_info.h"

#include <cctype>
#include <string>

#include "base/club/ceo_events.h"
#include "base/events/event_manager.h"
#include "base/ui/gui_type.h"
#include "base/util/enum_util.h"
#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_timer.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/league/teams.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "league/kyn_tournament_info.h"
#include "match/match_ports.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widgets/league_sprites.h"

namespace ui {

using Screen = UICEONewDayMatchInfo;

namespace {

// Upper-cases byte by byte; the cast to unsigned char is needed because toupper is undefined for
// negative values other than EOF.
std::string upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The team's points in the standings of that competition; 0 without a row there.
int pointsIn(int leagueId, int teamId) {
    for (const auto& row : DB::DAO::kyn_league_team->fillByidLeague(leagueId))
        if (row && row->idTeam == teamId) return row->ranking_score;
    return 0;
}

// Serves both sides of the pop-up. Name, country and ranking widgets may be null, and the ranking
// also needs the league, since a position exists only within a competition.
void showTeam(const DB::Ckyn_team_data& team, const DB::Ckyn_league_data* league,
              engine::ui::Image* icon, engine::ui::Image* country, engine::ui::Text* name,
              engine::ui::Text* ranking) {
    // Team names are the player's own texts.
    if (name) name->setPlainText(DB::Ckyn_team_dataDAO::getTeamName(team));
    if (country)
        country->sprite =
            widgets::toSprite(league::KYNTournamentInfo::getCountryIcon(team.id_country));
    if (ranking && league)
        ranking->setText(DB::Ckyn_league_teamDAO::GetPositionLiteral(*league, team));
    widgets::requestTeamEmblem(team, icon);
}

}  // namespace

void Screen::Open() {
    if (auto* console = ConsoleUIManager::Instance()) console->ActivateConsoleUI(&gameObject());
    UIScreenBase::Open();
}

void Screen::FillData() {
    match = DB::Ckyn_league_dataDAO::getMyNextMatch();
    // Without a next match the widgets keep their content and the button gets no listener from
    // this call.
    if (!match) return;
    auto league = DB::DAO::kyn_league_data->getByid(match->idLeague);
    auto type = parseEnum<DB::KYNLeagueType>(league ? league->type.str() : std::string(), true);
    auto rival = DB::DAO::kyn_team_data->getByid(DB::Ckyn_league_dataDAO::getMyNextMatchRivalId());
    auto own = base::port<match::MatchClubPort>().kynTeam();

    if (leagueIconImage && type) {
        const auto& icons = DB::Ckyn_league_dataDAO::LeagueIcons();
        auto found = icons.find(*type);
        // A type without an icon clears the sprite, so the image of an earlier fill does not stay.
        leagueIconImage->sprite = found != icons.end() ? namedSprite(found->second.path) : nullptr;
    }
    if (leagueNameText && type)
        leagueNameText->setText(upper(league::KYNTournamentInfo::getLeagueName(*type)));

    if (jornadaText) {
        jornadaText->setText(upper(core::LocaleManager::getLiteral("_ui_ceo_jornada")) + " " +
                             std::to_string(match->round));
        // The round is written even while hidden; its visibility follows the unlocking of the
        // leagues block.
        jornadaText->gameObject().setActive(
            club::GameMode_CEOHistory::isHistoryBlockUnlocked(DB::CEOHistoryBlock::LEAGUES));
    }

    if (rival) {
        showTeam(*rival, league.get(), rivalTeamIcon.get(), rivalCountryIcon.get(),
                 rivalTeamName.get(), rivalRanking.get());
        if (rivalPointsText)
            rivalPointsText->setText(std::to_string(pointsIn(match->idLeague, rival->id)));
    }
    if (own)
        showTeam(*own, league.get(), myTeamIcon.get(), myCountryIcon.get(), myTeamName.get(),
                 myRanking.get());

    if (startScoutingButton) {
        // FillData can run again on the same screen, so the old listener goes first; otherwise one
        // click would scout twice.
        startScoutingButton->onClick.removeAllListeners();
        engine::Ref<Screen> self(this);
        startScoutingButton->onClick.addListener([self] {
            // The reference is tested at click time, because the listener may outlive the screen.
            if (self) self->onClickScouting();
        });
    }
}

// The preset is set before the event goes out, so it is already in place when the controller
// handles the stop. After CloseScreen no member of this screen is used.
void Screen::onClickScouting() {
    if (auto* timer = club::GameMode_CEOTimer::Get())
        timer->setSelectedPressetTask(club::CEOTimerPresset::Scouting);
    CloseScreen(true);
    core::GameMode_Base* mode = core::GM::Get();
    if (club::PlayerControllerCEO* controller = mode ? mode->PlayerCEO() : nullptr)
        controller->ManageEvent(std::make_shared<core::StopTaskEvent>());
}

// Gives up the focus only while this screen holds it, so a second call, or one made with another
// screen on top, changes nothing.
void Screen::leaveConsole() {
    auto* console = ConsoleUIManager::Instance();
    if (console && console->IsCurrentConsoleUI(&gameObject()))
        console->DeactivateConsoleUI(&gameObject());
}

void Screen::CloseScreen(bool raiseCloseEvent) {
    leaveConsole();
    UIScreenBase::CloseScreen(raiseCloseEvent);
}

void Screen::onEnable() {
    UIScreenBase::onEnable();
    core::GameMode_EventManager::TriggerEvent(
        club::CEOHUDScreenOpenedClosed(GUIType::CEO_NEW_DAY_MATCH_INFO, true));
}

void Screen::onDisable() {
    // Pairs with the opened event of onEnable, so listeners see one closing for each opening.
    core::GameMode_EventManager::TriggerEvent(
        club::CEOHUDScreenOpenedClosed(GUIType::CEO_NEW_DAY_MATCH_INFO, false));
    // Covers a screen that is disabled without passing through CloseScreen.
    leaveConsole();
    UIScreenBase::onDisable();
}

}  // namespace ui
