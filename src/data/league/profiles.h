#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A gamer's league profile: Elo, ranking experience and career totals; shares the gamer's id.
class Ckyn_profile : public DAORow<Ckyn_profile> {
  public:
    static constexpr const char* kTableName = "kyn_profile";
    SetOnceId<int> id;
    int stats_total_cups = 0;
    int stats_total_plays = 0;
    int stats_total_plays_wins = 0;
    int stats_total_plays_Loss = 0;
    int stats_total_Kills = 0;
    int stats_total_death = 0;
    int league_points = 0;
    int gamer_skill = 0;
    int ranking_exp = 0;
    int previous_ranking_exp = 0;
    int ranking_increment = 0;

    static const ColumnList<Ckyn_profile>& columns() {
        static const ColumnList<Ckyn_profile> list{
            {"id", &Ckyn_profile::id},
            {"stats_total_cups", &Ckyn_profile::stats_total_cups},
            {"stats_total_plays", &Ckyn_profile::stats_total_plays},
            {"stats_total_plays_wins", &Ckyn_profile::stats_total_plays_wins},
            {"stats_total_plays_Loss", &Ckyn_profile::stats_total_plays_Loss},
            {"stats_total_Kills", &Ckyn_profile::stats_total_Kills},
            {"stats_total_death", &Ckyn_profile::stats_total_death},
            {"league_points", &Ckyn_profile::league_points},
            {"gamer_skill", &Ckyn_profile::gamer_skill},
            {"ranking_exp", &Ckyn_profile::ranking_exp},
            {"previous_ranking_exp", &Ckyn_profile::previous_ranking_exp},
            {"ranking_increment", &Ckyn_profile::ranking_increment}};
        return list;
    }
};
using Ckyn_profilePtr = std::shared_ptr<Ckyn_profile>;

class Ckyn_profileDAO : public TableAccess<Ckyn_profile> {
  public:
    // The gamer's profile, made empty and saved (with the error lines of a missing biography
    // and a missing profile) when it is missing; never none.
    static Ckyn_profilePtr getProfileFromGamer(int idGamer);
};

}  // namespace DB
