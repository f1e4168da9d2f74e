// NOT BUILT: the gamer rules and hero mastery that the training rules call. Each logs an error
// beginning "NOT BUILT:" and gives the neutral value until the gamer rules come.

#include "data/catalogs/gamer_data.h"
#include "data/catalogs/hero_mastery.h"
#include "engine/core/log.h"

namespace DB {

bool CCeo_Gamer_DomainDAO::IncreaseHeroDomainExp(CGamer_Data_Ceo&, int, int) {
    engine::Log::error("NOT BUILT: CCeo_Gamer_DomainDAO.IncreaseHeroDomainExp");
    return false;
}

int CGamer_Data_CeoDAO::trainSkills(CGamer_Data_Ceo&, float) {
    engine::Log::error("NOT BUILT: CGamer_Data_CeoDAO.trainSkills");
    return 0;
}

}  // namespace DB
