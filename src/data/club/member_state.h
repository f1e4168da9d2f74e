#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/assets/ts_resources.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

class ClubMember;

class CGamer_Data_Ceo;
class CCeo_List_Injurys;
class CCeo_List_Bans;

// The house state of one club gamer, keyed by the gamer's id.
class CCeo_My_TeamMembers_State : public DAORow<CCeo_My_TeamMembers_State> {
  public:
    static constexpr const char* kTableName = "Ceo_My_TeamMembers_State";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_My_TeamMembers_State(COLUMN, KEYED) \
    COLUMN(SetOnceId<int>, id)                                   \
    COLUMN(DbString, weekly_event_pending)                       \
    COLUMN(float, weekly_event_date)                             \
    COLUMN(DbString, ban_id)                                     \
    COLUMN(DbString, injury_id)                                  \
    COLUMN(float, ban_start_date)                                \
    COLUMN(float, injury_start_date)                             \
    COLUMN(float, ban_end_date)                                  \
    COLUMN(float, injury_end_date)                               \
    COLUMN(float, conflict_start_date)                           \
    COLUMN(bool, pending_conflict)                               \
    COLUMN(float, ceo_relationship)                              \
    COLUMN(float, health)                                        \
    COLUMN(float, mood_historial)                                \
    COLUMN(float, accumulated_tired)                             \
    COLUMN(DbString, special_mood_locale)                        \
    COLUMN(float, special_mood_value)                            \
    COLUMN(DbString, individual_task)                            \
    COLUMN(float, individual_remaining_time)                     \
    COLUMN(float, individual_total_time)                         \
    COLUMN(float, individual_task_heal_value)                    \
    COLUMN(bool, waiting_for_gift)                               \
    COLUMN(float, ask_gift_date)                                 \
    COLUMN(bool, pending_office)                                 \
    COLUMN(int, matches_since_contract)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_My_TeamMembers_State)
};
using CCeo_My_TeamMembers_StatePtr = std::shared_ptr<CCeo_My_TeamMembers_State>;

// The rules of the members' state act on the hub's table.
class CCeo_My_TeamMembers_StateDAO : public TableAccess<CCeo_My_TeamMembers_State> {
  public:
    // The key of the n-th conflict text (n from 1 to 10).
    static constexpr const char* kConflictTextKey = "_ceo_gamers_meet_conflicts_desc_";

    // A fresh row for the gamer, saved (replacing any row of the gamer); the gamer's record
    // gets the Normal mood and mood 50.
    static CCeo_My_TeamMembers_StatePtr generateMemberState(int gamerId);
    // The gamer's row, created when missing.
    static CCeo_My_TeamMembers_StatePtr getMemberState(int gamerId);
    // Every row counts one more match.
    static void updateMatchPlayed();
    // Every row's relationship with the manager becomes 50.
    static void resetAllCeoRelations();

    // A conflict of the member with another house member drawn at random (that one gets
    // angry). With no other member in the house nothing happens.
    static void setConflict(DB::ClubMember* member);
    // A conflict between two members from `conflictDate`; the angry one takes a special mood of
    // strength `value` and the conflict text.
    static void setConflicts(DB::ClubMember* otherMember, DB::ClubMember* angryMember,
                             float conflictDate, float value);
    // Ends every open discussion of the house members.
    static void ResetStartedConflicts();

    // A random injury or ban for the gamer: dated, shown, announced and put in the calendar.
    // Without a row for the gamer, or when the draw gives nothing, nothing happens.
    static void setInjury(const CGamer_Data_Ceo& gamer);
    static void setBan(const CGamer_Data_Ceo& gamer);
    static std::shared_ptr<CCeo_List_Injurys> getRandomInjury();
    static std::shared_ptr<CCeo_List_Bans> getRandomBan();
    static bool isInjuried(int gamerId);
    static bool isBanned(int gamerId);

    // Ban and injury keys to their icons; built once, on the first read with the list loaded.
    static const std::map<std::string, base::TSResourceEntry>& BanIcons();
    static const std::map<std::string, base::TSResourceEntry>& InjuryIcons();
    // Forgets both icon maps; the hub does it on every load.
    static void dropIconCaches();

    // Heals every ban and injury whose end has come.
    static void checkTeamRecovery();
    static void healBan(const CCeo_My_TeamMembers_StatePtr& row);
    static void healInjury(const CCeo_My_TeamMembers_StatePtr& row);
    // Heals and clears the row's pending state at the change of season.
    static void clearStateEndSeason(const CCeo_My_TeamMembers_StatePtr& row);
};

}  // namespace DB
