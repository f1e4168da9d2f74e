#pragma once

// A club game mode for club 1 (conference "north", division LeagueGold), a started clock and
// helpers to add league matches and sponsor events to the hub.

#include <string>
#include <vector>

#include "base/club/ceo_cookie_events.h"
#include "data/club/club_state_fixture.h"
#include "data/club/sponsor_events.h"
#include "data/hub/dao.h"
#include "data/league/fixtures.h"

class SponsorClubTest : public ClubStateTest {
  protected:
    void SetUp() override {
        ClubStateTest::SetUp();
        load(clubText());
        sheet("mode_CEO_team_id")->Value = 1;
        makeMode<club::GameMode_CEO>();
        clock = startClockAt(0);
    }

    // Club 1 plays league 1 (unfinished); teams 2 (same conference) and 3 (another).
    static std::string clubText() {
        return tableSection("Ceo_Team_Data", {"id", "name"}, {{"1", "Club"}}) +
               tableSection("kyn_team_data", {"id", "name", "conference", "current_division"},
                            {{"1", "Club", "north", "LeagueGold"},
                             {"2", "Near", "north", "LeagueGold"},
                             {"3", "Far", "south", "LeagueGold"}}) +
               tableSection("kyn_league_data", {"id", "type", "finished"},
                            {{"1", "LeagueGold", "False"}}) +
               tableSection("kyn_league_team", {"id", "idLeague", "idTeam"}, {{"1", "1", "1"}});
    }

    // A league match of the club (league 1) at that game time.
    static void addMatch(float date, int rival = 2) {
        auto m = std::make_shared<DB::Ckyn_league_match_data>();
        m->idLeague = 1;
        m->idTeam1 = 1;
        m->idTeam2 = rival;
        m->date = date;
        DB::DAO::kyn_league_match_data->save(m, true);
    }

    // A sponsor event row at that time; `created` 1 puts it among the scheduled ones.
    static DB::CCeo_Sponsor_EventPtr addEvent(float time, int created = 1, bool processed = false,
                                              int sponsor = 1) {
        auto e = std::make_shared<DB::CCeo_Sponsor_Event>();
        e->id_sponsor = sponsor;
        e->id_event = 1;
        e->time = time;
        e->calendar_created = created;
        e->processed = processed;
        DB::DAO::Ceo_Sponsor_Event->save(e, true);
        return e;
    }

    void setNow(double days) { clock->setCurrentDate(core::GameDate::startDate().addDays(days)); }

    core::ScheduleManager* clock = nullptr;
};
