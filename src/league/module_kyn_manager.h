#pragma once

// The league's module of the club scene: keeps one KYN_MATCH_DAY calendar entry on the next
// match between two computer teams, and gives the club its overdue league matches.

#include "core/events/time_events.h"
#include "core/platform/module_base.h"

namespace league {

class Module_KYNManager : public core::ModuleBase {
  public:
    // Nothing in the team-creation scene or while the leagues are locked; otherwise listens
    // to the calendar and schedules the computer match day, then ends a frame later.
    engine::Routine Init() override;
    void OnCalendarEvent(core::CalendarEvent& e);
    void onDestroy() override;

    // Replaces every KYN_MATCH_DAY entry by one on the next computer match, when there is one.
    static void prepareCalendars();
    // Wins every club match dated before now for the club, oldest first, and asks for the end
    // of league when the last one finishes its league. The computer matches due by now are
    // decided first.
    static void checkMatchesNegativeTime();

    // Called from the club's new-game and team-change steps; they have nothing to do.
    static void CreateInitData() {}
    static void ClearMyMatchesCalendar() {}
    static void CreateInitData_MyTeam() {}
};

}  // namespace league
