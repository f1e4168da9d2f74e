#pragma once

#include <map>
#include <memory>
#include <string>

#include "assets/ts_resources.h"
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
    SetOnceId<int> id;
    DbString weekly_event_pending;
    float weekly_event_date = 0;
    DbString ban_id;
    DbString injury_id;
    float ban_start_date = 0;
    float injury_start_date = 0;
    float ban_end_date = 0;
    float injury_end_date = 0;
    float conflict_start_date = 0;
    bool pending_conflict = false;
    float ceo_relationship = 0;
    float health = 0;
    float mood_historial = 0;
    float accumulated_tired = 0;
    DbString special_mood_locale;
    float special_mood_value = 0;
    DbString individual_task;
    float individual_remaining_time = 0;
    float individual_total_time = 0;
    float individual_task_heal_value = 0;
    bool waiting_for_gift = false;
    float ask_gift_date = 0;
    bool pending_office = false;
    int matches_since_contract = 0;

    static const ColumnList<CCeo_My_TeamMembers_State>& columns() {
        static const ColumnList<CCeo_My_TeamMembers_State> list{
            {"id", &CCeo_My_TeamMembers_State::id},
            {"weekly_event_pending", &CCeo_My_TeamMembers_State::weekly_event_pending},
            {"weekly_event_date", &CCeo_My_TeamMembers_State::weekly_event_date},
            {"ban_id", &CCeo_My_TeamMembers_State::ban_id},
            {"injury_id", &CCeo_My_TeamMembers_State::injury_id},
            {"ban_start_date", &CCeo_My_TeamMembers_State::ban_start_date},
            {"injury_start_date", &CCeo_My_TeamMembers_State::injury_start_date},
            {"ban_end_date", &CCeo_My_TeamMembers_State::ban_end_date},
            {"injury_end_date", &CCeo_My_TeamMembers_State::injury_end_date},
            {"conflict_start_date", &CCeo_My_TeamMembers_State::conflict_start_date},
            {"pending_conflict", &CCeo_My_TeamMembers_State::pending_conflict},
            {"ceo_relationship", &CCeo_My_TeamMembers_State::ceo_relationship},
            {"health", &CCeo_My_TeamMembers_State::health},
            {"mood_historial", &CCeo_My_TeamMembers_State::mood_historial},
            {"accumulated_tired", &CCeo_My_TeamMembers_State::accumulated_tired},
            {"special_mood_locale", &CCeo_My_TeamMembers_State::special_mood_locale},
            {"special_mood_value", &CCeo_My_TeamMembers_State::special_mood_value},
            {"individual_task", &CCeo_My_TeamMembers_State::individual_task},
            {"individual_remaining_time", &CCeo_My_TeamMembers_State::individual_remaining_time},
            {"individual_total_time", &CCeo_My_TeamMembers_State::individual_total_time},
            {"individual_task_heal_value", &CCeo_My_TeamMembers_State::individual_task_heal_value},
            {"waiting_for_gift", &CCeo_My_TeamMembers_State::waiting_for_gift},
            {"ask_gift_date", &CCeo_My_TeamMembers_State::ask_gift_date},
            {"pending_office", &CCeo_My_TeamMembers_State::pending_office},
            {"matches_since_contract", &CCeo_My_TeamMembers_State::matches_since_contract}};
        return list;
    }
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
    static const std::map<std::string, TSResourceEntry>& BanIcons();
    static const std::map<std::string, TSResourceEntry>& InjuryIcons();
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
