/*
 * Reads a person's bio when the object is built and the league profile at the first KYNProfile
 * call. Both are kept in public members, so later calls of KYNProfile return the same profile row.
 */
#include "characters/character.h"

#include <string>

#include "data/catalogs/gamer_data.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "league/careers/ceo_gamer_progression.h"

namespace characters {

using DB::DAO;

Character::Character(int bioId) {
    _characterBio = DAO::Character_Bio->getByid(bioId);
    if (_characterBio) return;
    engine::Log::error("ESTOY INTENTANDO CREAR UN CHARACTER CON ID: " + std::to_string(bioId));
    // A gamer row with the same id is the source for the bio; without one, _characterBio stays
    // null.
    if (DB::CGamer_Data_CeoPtr gamer = DAO::Gamer_Data_Ceo->getByid(bioId))
        _characterBio = league::CEOGamerProgression::Instance().generateCharacterBio(*gamer);
}

DB::Ckyn_profilePtr Character::KYNProfile() {
    if (_kynProfile) return _kynProfile;
    if (!_characterBio) return nullptr;
    const int id = _characterBio->id.get();
    _kynProfile = DAO::kyn_profile->getByid(id);
    if (_kynProfile) return _kynProfile;
    engine::Log::error("ESTOY INTENTANDO cojer un profil null CON ID: " + std::to_string(id));
    _kynProfile = std::make_shared<DB::Ckyn_profile>();
    // The id must be set before the save, since the next lookup goes by it.
    _kynProfile->id = id;
    DAO::kyn_profile->save(_kynProfile, false);
    return _kynProfile;
}

}  // namespace characters
