#pragma once

// The sponsor catalog.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/assets/ts_resources.h"
#include "base/util/enum_util.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A sponsor a club can sign: unlock division, money, objective and events.
class CCeo_List_Sponsors : public DAORow<CCeo_List_Sponsors> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Sponsors";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Sponsors(COLUMN, KEYED) \
    COLUMN(int, id)                                       \
    COLUMN(DbString, name)                                \
    COLUMN(DbString, unlock_at_league)                    \
    COLUMN(int, seasson_money)                            \
    COLUMN(int, id_objective)                             \
    COLUMN(int, objective_money)                          \
    COLUMN(int, seasson_events)                           \
    COLUMN(int, bonus_win_match)                          \
    COLUMN(int, bonus_ratio)                              \
    COLUMN(float, win_percentage_required)                \
    COLUMN(float, secondary_multiplier)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Sponsors)
};
using CCeo_List_SponsorsPtr = std::shared_ptr<CCeo_List_Sponsors>;

class CCeo_Sponsor_State;
class CCeo_Sponsor_Event;

// The band of a sponsor contract's relation.
VANTARO_ENUM(SponsorRelationType, int, BAD = 0, NORMAL = 1, GOOD = 2);

class CCeo_List_SponsorsDAO : public TableAccess<CCeo_List_Sponsors> {
  public:
    using StatePtr = std::shared_ptr<CCeo_Sponsor_State>;
    using EventPtr = std::shared_ptr<CCeo_Sponsor_Event>;
    // Event type id to cumulative probability, in insertion order.
    using ProbabilityList = std::vector<std::pair<int, float>>;

    static inline const int BAD_RELATION_LIMIT = 30;
    static inline const int GOOD_RELATION_LIMIT = 70;
    static inline const float GOOD_RELATION_BONUS = 1.2f;
    static inline const float BAD_RELATION_BONUS = 0.8f;

    // The numeric value of a division name; LeagueBronze (with an error) for none or empty.
    static int convertUnlockAtLeagueToInt(const DbString& league);
    // The sponsors unlocked at the club's division, highest unlock division first.
    static List GetAvailableSponsors(bool ignorePastRelations);
    // The first offered sponsor that sets that objective, or none.
    static RowPtr getCandidateSponsorForObjective(int idObjective);
    // The band of the sponsor's contract of that season (NORMAL without one).
    static SponsorRelationType getSponsorRelation(int sponsorId, int seasonNum);
    // Sends the low-relation mail when a relation has dropped from above the bad limit to
    // below it; true when the mail was asked for.
    static bool checkSponsorRelation(float prevRel, const CCeo_Sponsor_State& state);

    // Plans the season's events of every active contract, then fills the coming calendar.
    static void GenerateAllSeasonEvents();
    static void GenerateSeasonEvents(const StatePtr& state);
    // Plans a secondary contract signed mid-season, from tomorrow on.
    static void GenerateFirstSponsorSecondaryEvents(const StatePtr& state);
    static int GetRandomEventIdFromProbabilityList(const ProbabilityList& table);
    // Puts the planned events due before the next weekly run into the calendar and keeps one
    // reminder before the next event.
    static void GenerateWeekCalendars();
    // Days of look-ahead of GenerateWeekCalendars from `now`: through the whole day of its next
    // run (the 8th, 15th or 22nd), never less than 7.
    static float weekCalendarLookAhead(float now);

    static std::vector<EventPtr> GetAllActiveEvents();
    static void deleteAllEventsForSponsor(int sponsorId);
    static void DeleteAllSponsorStatesForSponsor(const StatePtr& state);
    static void DeleteAllSponsorStates();

    static base::TSResourceEntry GetSprite(int sponsorId);

    // The planner's steps, shared by both planners.
    struct PlanWindow {
        int firstDay = 0;    // the first candidate day
        float matchLow = 0;  // matches with matchLow < date <= high
        float eventLow = 0;  // planned events with eventLow < time < high
        float high = 0;
    };
    // Whole days d from firstDay while d < high with no club match and no planned event in
    // (d, d + 1).
    static std::vector<int> FreeDays(const PlanWindow& window);
    // max(1, free / events rounded half to even).
    static int PlanningStep(int freeDays, int events);

  private:
    // Plans one contract's events in the window; false when nothing could be planned.
    static bool planEvents(const StatePtr& state, int baseCount, const PlanWindow& window);
};

}  // namespace DB
