#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/time/game_date.h"
#include "base/util/enum_util.h"
#include "data/hub/table_fwd.h"

namespace core {

// Kinds of calendar entries; stored as their number in the Calendar table.
VANTARO_ENUM(CalendarDateType, int32_t, FRIENDLY_MATCH = 0, BRASK_TOURNAMENT_MATCH = 1,
             BRASK_CREATE_TOURNAMENTS = 2, BRASK_GAMERS_PROGRESS = 3, BRASK_MY_MATCH_START = 4,
             BRASK_MY_MATCH_PRE_FINISH = 5, BRASK_MY_MATCH_FINISH = 6, BRASK_WEEKLY_EVENTS = 7,
             BRASK_MAIL_WARNING = 8, BRASK_MAIL_LEAVE_TEAM = 9,
             BRASK_MAIL_NEGOTIATION_RESPONSE = 10, KYN_MATCH_DAY = 11, KYN_GENERATE_SEASON = 12,
             TRASH_UPDATE = 13, DELIVERY = 14, DELIVERY_GAME = 15, NOTIFICATION = 16,
             IA_BRASK_MATCH = 17, EXAM_START = 18, EXAM_PRE_FINISH = 19, EXAM_FINISH = 20,
             SCHOOL_OPEN = 21, SCHOOL_CLOSE_SOON = 22, SCHOOL_HOLIDAY_START = 23,
             SCHOOL_HOLIDAY_END = 24, SCHOOL_FINAL_RESULTS = 25, FAMILY_TASK_READY = 26,
             NEXT_HISTORY_MATCH = 27, NONE = 28, RANDOM_FRIEND_CALL = 29, KYN_SEASON_END = 30,
             KYN_SEASON_START = 31, CEO_SPONSOR_EVENT = 32, KNOWLEGE_MILESTONE_END = 33,
             PLAYERS_RENEW_ADVISE = 34, GAMER_LEAVE_TEAM = 35, CEO_RANDOM_MAIL = 36,
             CEO_MISSION_TIME_TRIGGER = 37, CEO_BREAK_STRUCTURE = 38,
             CEO_SPECIAL_CHARACTER_VISIT = 39, CEO_SPECIAL_CHARACTER_EFFECT_END = 40,
             CEO_COOKIE_NEXTMATCH = 41, CEO_COOKIE_NEXTEVENT = 42, CEO_TEAM_DINNER = 43,
             CEO_TEAM_SLEEP = 44, CEO_TEAM_BREAKFAST = 45, CEO_TEAM_START_TASKS = 46,
             CEO_PLAY_MATCH = 47, CEO_GAMER_BAN_INJURY_HEAL = 48, CEO_WEEKLY_GAMER_EVENT = 49);

// A dated entry of the game calendar. Entries are shared objects: the scheduler keeps them and
// hands the same objects to the listeners of the calendar event.
class CalendarDate {
  public:
    CalendarDate() = default;
    // A new entry, not linked to any row.
    CalendarDate(GameDate date, CalendarDateType eventType, std::string extraId = "-1",
                 int duration = 1);
    // Restores an entry from its saved row (and links it to the row).
    explicit CalendarDate(const DB::CCalendarPtr& row);

    // When the entry falls due.
    GameDate date;
    CalendarDateType eventType = CalendarDateType::FRIENDLY_MATCH;
    // The id of what the entry concerns, as text; "-1" for nothing.
    std::string extraId = "-1";
    // Length in hours.
    int duration = 1;

    // Stores a new Calendar row for the entry (automatic id) and links the entry to it; every
    // call makes a further row, and only the newest stays linked.
    void Save();
    // Deletes the linked row, when there is one; the entry and its link stay as they are.
    void Delete();

    const DB::CCalendarPtr& row() const { return _db; }

  private:
    DB::CCalendarPtr _db;
};
using CalendarDatePtr = std::shared_ptr<CalendarDate>;

}  // namespace core
