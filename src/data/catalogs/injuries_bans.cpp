/*
 * Rolls a percent number and lets the hub's injury or ban table pick the row, so callers must
 * handle null.
 */
#include "data/catalogs/injuries_bans.h"

#include "data/hub/dao.h"
#include "engine/core/random.h"

namespace DB {

CCeo_List_InjurysPtr CCeo_List_InjurysDAO::getRandomInjury() {
    int r = engine::Random::Range(0, 100);
    return DAO::Ceo_List_Injurys->getByDraw(r);
}

CCeo_List_BansPtr CCeo_List_BansDAO::getRandomBan() {
    int r = engine::Random::Range(0, 100);
    return DAO::Ceo_List_Bans->getByDraw(r);
}

}  // namespace DB
