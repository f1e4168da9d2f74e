/*
 * Connects the league to the game calendar. Init registers for calendar events and puts the next
 * computer match on the calendar, and onDestroy takes the registration back. Apart from that,
 * checkMatchesNegativeTime works through the club matches whose date has passed, letting the
 * tournament generator decide them. Both paths ask the database for the next match afresh, so
 * nothing is remembered here between calls.
 */
#include "league/module_kyn_manager.h"

#include "base/events/event_manager.h"
#include "core/scene/scene_loader.h"
#include "core/time/calendar_entries.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/league/league_context.h"
#include "data/league/league_ports.h"
#include "engine/core/log.h"
#include "league/kyn_tournament_generator.h"

namespace league {

using core::CalendarDateType;
using core::CalendarEvent;
using core::GameMode_EventManager;
using core::SceneLoader;
using core::SceneType;

engine::Routine Module_KYNManager::Init() {
    if (SceneLoader::ActualScene() == SceneType::CEO_CREATE_TEAM ||
        !base::port<DB::LeagueClubPort>().isLeaguesBlockUnlocked())
        co_return;
    GameMode_EventManager::AddListener<CalendarEvent>(this, &Module_KYNManager::OnCalendarEvent);
    prepareCalendars();
    co_await engine::nextFrame();
}

void Module_KYNManager::OnCalendarEvent(CalendarEvent& e) {
    // Entries may be null. The return ends the scan, so an event that holds several season starts
    // is logged once.
    for (const auto& entry : e.calendarDates)
        if (entry && entry->eventType == CalendarDateType::KYN_SEASON_START) {
            engine::Log::info("START SEASOOOOOONNNN");
            return;
        }
}

void Module_KYNManager::onDestroy() {
    // Without this the event manager would keep calling a destroyed module.
    GameMode_EventManager::RemoveListener<CalendarEvent>(this, &Module_KYNManager::OnCalendarEvent);
}

void Module_KYNManager::prepareCalendars() {
    // Clearing comes first, so when no computer match is left the calendar ends up with no such
    // entry.
    core::calendar::clearAll(CalendarDateType::KYN_MATCH_DAY);
    if (auto next = DB::Ckyn_league_dataDAO::getNextIAMatch())
        core::calendar::schedule(next->date, CalendarDateType::KYN_MATCH_DAY);
}

void Module_KYNManager::checkMatchesNegativeTime() {
    auto& generator = KYNTournamentGenerator::Instance();
    bool computerMatchesDecided = false;
    while (auto match = DB::Ckyn_league_dataDAO::getMyNextMatch()) {
        // The test is strict: with now at 12.5, a match dated 12.4 is overdue and one dated 12.5
        // is not.
        if (!(DB::league_context::now() > match->date)) break;
        // The computer matches of the missed days first, as on a played match day: a missed
        // last match must not end the club's season before the other divisions end theirs.
        if (!computerMatchesDecided) {
            generator.resolveMatches();
            computerMatchesDecided = true;
        }
        // A match that stays undecided would come back at once.
        int before = match->idTeamWinner;
        generator.TEST__winMyAIMatch(match);
        if (match->idTeamWinner == before) break;
        auto league = DB::DAO::kyn_league_data->getByid(match->idLeague);
        // The league is looked up after the win, so its finished flag already reflects this match.
        if (league && league->finished) generator.checkCreateNextLeague(*league);
    }
}

}  // namespace league
