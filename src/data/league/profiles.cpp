#include "data/league/profiles.h"

#include <string>

#include "data/catalogs/gamer_data.h"
#include "data/characters/character_bio.h"
#include "data/hub/dao.h"
#include "data/league/league_ports.h"
#include "engine/core/log.h"

namespace DB {

Ckyn_profilePtr Ckyn_profileDAO::getProfileFromGamer(int idGamer) {
    // The character facade first reads the biography; a gamer without one gets one made.
    bool hasBio = DAO::Character_Bio->getByid(idGamer) != nullptr;
    if (!hasBio) {
        engine::Log::error("ESTOY INTENTANDO CREAR UN CHARACTER CON ID: " +
                           std::to_string(idGamer));
        if (DAO::Gamer_Data_Ceo->getByid(idGamer))
            base::port<DB::GamerBioPort>().generateBioForGamer(idGamer);
    }
    if (auto profile = DAO::kyn_profile->getByid(idGamer)) return profile;
    // No gamer has id 0 or below: saving such a profile would give it the table's next id,
    // which a later gamer's profile needs.
    if (idGamer <= 0) {
        engine::Log::error("ESTOY INTENTANDO cojer un profil null CON ID: " +
                           std::to_string(idGamer));
        return std::make_shared<Ckyn_profile>();
    }

    engine::Log::error("ESTOY INTENTANDO cojer un profil null CON ID: " + std::to_string(idGamer));
    auto profile = std::make_shared<Ckyn_profile>();
    profile->id = idGamer;
    DAO::kyn_profile->save(profile, true);
    return profile;
}

}  // namespace DB
