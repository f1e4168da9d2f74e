#pragma once

// A person of the league by id: the biography and the league profile, made up when missing.

#include "data/characters/character_bio.h"
#include "data/league/profiles.h"

namespace characters {

class Character {
  public:
    // The bio of that id; a gamer without one gets one generated and saved. A missing row is
    // logged as an error either way.
    explicit Character(int bioId);

    // The league profile of the bio's id, made and saved once when missing; none without a bio.
    DB::Ckyn_profilePtr KYNProfile();

    DB::CCharacter_BioPtr _characterBio;
    DB::Ckyn_profilePtr _kynProfile;
};

}  // namespace characters
