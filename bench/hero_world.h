#pragma once

// The shipped heroes, tactics and mastery curve, loaded into a benchmark's world so that the
// computer rivals' hero mastery is set before each of the club's matches.

#include <string>

#include "data/catalogs/heroes.h"
#include "data/catalogs/tactics.h"
#include "data/hub/dao.h"
#include "engine/core/resources.h"

namespace bench_support {

// False when the shipped heroes or tactics are missing.
inline bool loadShippedHeroes() {
    auto heroes = engine::Resources::loadText("db/datos_est/40_heroes_tactics");
    auto tactics = engine::Resources::loadText("db/datos_din/40_tactics");
    if (!heroes || !tactics) return false;
    DB::DAO::loadDinData(*heroes);
    DB::DAO::loadDinData(*tactics);
    DB::DAO::loadDinData(
        "###Ceo_GameBalance\nid\tvalue\t\n"
        "gb_hero_exp_req_base\t100\t\ngb_hero_exp_req_multiplier\t1.5\t\n\n");
    return DB::DAO::Ceo_List_Heroes->count() > 0 && DB::DAO::Ceo_Tactics_Qor->getByid(1);
}

}  // namespace bench_support
