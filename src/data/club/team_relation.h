#pragma once

#include <memory>
#include <string>

#include "base/util/enum_util.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// The club's relation with one other league team.
class CCeo_Team_Relation : public DAORow<CCeo_Team_Relation> {
  public:
    static constexpr const char* kTableName = "Ceo_Team_Relation";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_Team_Relation(COLUMN, KEYED) \
    COLUMN(int, id)                                       \
    COLUMN(int, idTeam)                                   \
    COLUMN(int, amount)                                   \
    COLUMN(bool, is_active)                               \
    COLUMN(int, week_meetings)                            \
    COLUMN(int, friendly_matches)                         \
    COLUMN(int, players_sold_this_season)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_Team_Relation)
};
using CCeo_Team_RelationPtr = std::shared_ptr<CCeo_Team_Relation>;

// The band of a relation amount.
VANTARO_ENUM(CEOTeamRelationType, int, BAD = 0, INDIFERENT = 1, GOOD = 2, EXCELENT = 3);

class CCeo_Team_RelationDAO : public TableAccess<CCeo_Team_Relation> {
  public:
    // The first row in map order of that league team, or none.
    RowPtr getByidTeam(int idTeam) const { return findFirst(&CCeo_Team_Relation::idTeam, idTeam); }

    // A row at 50 for every league team without one, in league team order.
    static void InitTeamRelations();

    static CEOTeamRelationType getRelationType(int amount);
    static std::string getRelationTypeText(int amount);
    static std::string getRelationTypeText(CEOTeamRelationType type);

    static void incrementTeamRelationChanges();
    static void clearTeamRelationChanges();

    // Weekly: clears the meeting counts and takes 2 off every active relation.
    static void updateWeelkyRelations();
    // 1 + (1 per good relation of the club's conference, 3 per other) / 100.
    static float calculeTotalFollowersMultiplier();

    // Money and days of a meeting with that team.
    static float getMeetingPrice(int teamId);
    static float getMeetingDuration(int teamId);
    // Sends the manager out to meet that team.
    static void performMeeting(int teamId);
    // Ends the current meeting and applies its change to the relation.
    static void finishMeeting();
    // The change the current meeting brings by its team's meetings this week.
    static int calculeRelationIncrement();

    static int getCurrentMeetingId();
    static float getCurrentMeetingStartTime();

    static void ResetPlayersSoldThisSeason();
    static void IncreasePlayersSoldThisSeason(int team);
};

}  // namespace DB
