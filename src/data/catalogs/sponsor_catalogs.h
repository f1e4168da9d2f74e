#pragma once

// Sponsor event types, season objectives, in-match challenges and the default sponsor.

#include <memory>
#include <string>

#include "base/assets/ts_resources.h"
#include "base/util/enum_util.h"
#include "data/catalogs/sponsor_challenge_type.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A sponsor event type: duration, cost, effects, follower range, weight and hours.
class CCeo_List_Sponsors_Events : public DAORow<CCeo_List_Sponsors_Events> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Sponsors_Events";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Sponsors_Events(COLUMN, KEYED) \
    COLUMN(int, id)                                              \
    COLUMN(DbString, locale)                                     \
    COLUMN(int, duration)                                        \
    COLUMN(int, cost)                                            \
    COLUMN(int, energy)                                          \
    COLUMN(int, concentration)                                   \
    COLUMN(int, mood)                                            \
    COLUMN(int, followers_min)                                   \
    COLUMN(int, followers_max)                                   \
    COLUMN(int, hype)                                            \
    COLUMN(int, weight)                                          \
    COLUMN(int, start_hour_min)                                  \
    COLUMN(int, start_hour_max)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Sponsors_Events)
};
using CCeo_List_Sponsors_EventsPtr = std::shared_ptr<CCeo_List_Sponsors_Events>;

class CCeo_List_Sponsors_EventsDAO : public TableAccess<CCeo_List_Sponsors_Events> {
  public:
    // "SponsorEvents/<id>".
    static base::TSResourceEntry GetEventSprite(const CCeo_List_Sponsors_Events& sponsorEvent);
};

// A season objective a main sponsor sets, with its money factor.
class CCeo_List_Sponsors_Objectives : public DAORow<CCeo_List_Sponsors_Objectives> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Sponsors_Objectives";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Sponsors_Objectives(COLUMN, KEYED) \
    COLUMN(int, id)                                                  \
    COLUMN(DbString, locale)                                         \
    COLUMN(int, min_pos)                                             \
    COLUMN(float, bonus_multiplier)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Sponsors_Objectives)
};
using CCeo_List_Sponsors_ObjectivesPtr = std::shared_ptr<CCeo_List_Sponsors_Objectives>;

class CCeo_List_Sponsors_ObjectivesDAO : public TableAccess<CCeo_List_Sponsors_Objectives> {
  public:
    // The objective of lowest min_pos that a place meets (min_pos >= place), or none.
    static RowPtr GetObjectiveMetFromLeaguePosition(int leaguePosition);
};

// An in-match sponsor challenge with its count and reward.
class CCeo_List_Sponsor_Challenges : public DAORow<CCeo_List_Sponsor_Challenges> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Sponsor_Challenges";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Sponsor_Challenges(COLUMN, KEYED) \
    COLUMN(int, id)                                                 \
    COLUMN(DbString, name)                                          \
    COLUMN(DbString, challenge_type)                                \
    COLUMN(int, amount_required)                                    \
    COLUMN(int, reward)                                             \
    COLUMN(int, team_rival_echelon)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Sponsor_Challenges)
};
using CCeo_List_Sponsor_ChallengesPtr = std::shared_ptr<CCeo_List_Sponsor_Challenges>;

class CCeo_List_Sponsor_ChallengesDAO : public TableAccess<CCeo_List_Sponsor_Challenges> {
  public:
    List fillByteam_rival_echelon(int tier) const {
        return fillWhere(&CCeo_List_Sponsor_Challenges::team_rival_echelon, tier);
    }
    // The localised title and description, with [amount] set to amount_required.
    static std::string getChallengeName(const CCeo_List_Sponsor_Challenges& challenge);
    static std::string getChallengeDesc(const CCeo_List_Sponsor_Challenges& challenge);
};

// A default sponsor of a new manager's club.
class CCeo_List_Sponsor_Default : public DAORow<CCeo_List_Sponsor_Default> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Sponsor_Default";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Sponsor_Default(COLUMN, KEYED) \
    COLUMN(int, id)                                              \
    COLUMN(int, sponsorId)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Sponsor_Default)
};
using CCeo_List_Sponsor_DefaultPtr = std::shared_ptr<CCeo_List_Sponsor_Default>;

class CCeo_List_Sponsor_DefaultDAO : public TableAccess<CCeo_List_Sponsor_Default> {};

}  // namespace DB
