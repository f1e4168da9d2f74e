#pragma once

// Sponsor event types, season objectives, in-match challenges and the default sponsor.

#include <memory>
#include <string>

#include "assets/ts_resources.h"
#include "core/util/enum_util.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A sponsor event type: duration, cost, effects, follower range, weight and hours.
class CCeo_List_Sponsors_Events : public DAORow<CCeo_List_Sponsors_Events> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Sponsors_Events";
    int id = 0;
    DbString locale;
    int duration = 0;
    int cost = 0;
    int energy = 0;
    int concentration = 0;
    int mood = 0;
    int followers_min = 0;
    int followers_max = 0;
    int hype = 0;
    int weight = 0;
    int start_hour_min = 0;
    int start_hour_max = 0;

    static const ColumnList<CCeo_List_Sponsors_Events>& columns() {
        static const ColumnList<CCeo_List_Sponsors_Events> list{
            {"id", &CCeo_List_Sponsors_Events::id},
            {"locale", &CCeo_List_Sponsors_Events::locale},
            {"duration", &CCeo_List_Sponsors_Events::duration},
            {"cost", &CCeo_List_Sponsors_Events::cost},
            {"energy", &CCeo_List_Sponsors_Events::energy},
            {"concentration", &CCeo_List_Sponsors_Events::concentration},
            {"mood", &CCeo_List_Sponsors_Events::mood},
            {"followers_min", &CCeo_List_Sponsors_Events::followers_min},
            {"followers_max", &CCeo_List_Sponsors_Events::followers_max},
            {"hype", &CCeo_List_Sponsors_Events::hype},
            {"weight", &CCeo_List_Sponsors_Events::weight},
            {"start_hour_min", &CCeo_List_Sponsors_Events::start_hour_min},
            {"start_hour_max", &CCeo_List_Sponsors_Events::start_hour_max}};
        return list;
    }
};
using CCeo_List_Sponsors_EventsPtr = std::shared_ptr<CCeo_List_Sponsors_Events>;

class CCeo_List_Sponsors_EventsDAO : public TableAccess<CCeo_List_Sponsors_Events> {
  public:
    // "SponsorEvents/<id>".
    static TSResourceEntry GetEventSprite(const CCeo_List_Sponsors_Events& sponsorEvent);
};

// A season objective a main sponsor sets, with its money factor.
class CCeo_List_Sponsors_Objectives : public DAORow<CCeo_List_Sponsors_Objectives> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Sponsors_Objectives";
    int id = 0;
    DbString locale;
    int min_pos = 0;
    float bonus_multiplier = 0;

    static const ColumnList<CCeo_List_Sponsors_Objectives>& columns() {
        static const ColumnList<CCeo_List_Sponsors_Objectives> list{
            {"id", &CCeo_List_Sponsors_Objectives::id},
            {"locale", &CCeo_List_Sponsors_Objectives::locale},
            {"min_pos", &CCeo_List_Sponsors_Objectives::min_pos},
            {"bonus_multiplier", &CCeo_List_Sponsors_Objectives::bonus_multiplier}};
        return list;
    }
};
using CCeo_List_Sponsors_ObjectivesPtr = std::shared_ptr<CCeo_List_Sponsors_Objectives>;

class CCeo_List_Sponsors_ObjectivesDAO : public TableAccess<CCeo_List_Sponsors_Objectives> {
  public:
    // The objective of lowest min_pos that a place meets (min_pos >= place), or none.
    static RowPtr GetObjectiveMetFromLeaguePosition(int leaguePosition);
};

// What a sponsor challenge counts in the match.
VANTARO_ENUM(SponsorChallengeType, int, NONE = 0, WIN_ROUNDS = 1, KILL_ENEMIES_TOTAL = 2,
             KILL_ENEMIES_ROUND = 3, NO_DIE_TOTAL = 4, NO_DIE_ROUND = 5, KILL_WITH_TOP = 6,
             KILL_WITH_JUNGLE = 7, KILL_WITH_MID = 8, KILL_WITH_SUPPORT = 9, KILL_WITH_ADC = 10,
             DESTROY_TOWERS = 11, WIN_ROUND_MAXHP = 12, WIN_ALL_ROUNDS = 13, WIN_MVP = 14,
             WIN_MVP_PERFECT = 15);

// An in-match sponsor challenge with its count and reward.
class CCeo_List_Sponsor_Challenges : public DAORow<CCeo_List_Sponsor_Challenges> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Sponsor_Challenges";
    int id = 0;
    DbString name;
    DbString challenge_type;
    int amount_required = 0;
    int reward = 0;
    int team_rival_echelon = 0;

    static const ColumnList<CCeo_List_Sponsor_Challenges>& columns() {
        static const ColumnList<CCeo_List_Sponsor_Challenges> list{
            {"id", &CCeo_List_Sponsor_Challenges::id},
            {"name", &CCeo_List_Sponsor_Challenges::name},
            {"challenge_type", &CCeo_List_Sponsor_Challenges::challenge_type},
            {"amount_required", &CCeo_List_Sponsor_Challenges::amount_required},
            {"reward", &CCeo_List_Sponsor_Challenges::reward},
            {"team_rival_echelon", &CCeo_List_Sponsor_Challenges::team_rival_echelon}};
        return list;
    }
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
    int id = 0;
    int sponsorId = 0;

    static const ColumnList<CCeo_List_Sponsor_Default>& columns() {
        static const ColumnList<CCeo_List_Sponsor_Default> list{
            {"id", &CCeo_List_Sponsor_Default::id},
            {"sponsorId", &CCeo_List_Sponsor_Default::sponsorId}};
        return list;
    }
};
using CCeo_List_Sponsor_DefaultPtr = std::shared_ptr<CCeo_List_Sponsor_Default>;

class CCeo_List_Sponsor_DefaultDAO : public TableAccess<CCeo_List_Sponsor_Default> {};

}  // namespace DB
