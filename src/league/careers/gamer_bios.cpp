/*
 * Looks a gamer up by id and has the progression code write his biography; unknown ids do nothing.
 */
#include "league/careers/gamer_bios.h"

#include "data/catalogs/gamer_data.h"
#include "data/hub/dao.h"
#include "league/careers/ceo_gamer_progression.h"

namespace league {

void GamerBios::generateBioForGamer(int gamerId) {
    if (auto gamer = DB::DAO::Gamer_Data_Ceo->getByid(gamerId))
        CEOGamerProgression::Instance().generateCharacterBio(*gamer);
}

}  // namespace league
