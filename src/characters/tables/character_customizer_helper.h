#pragma once

// The random identity of a character that the game makes up: birthday, age, sex, country, face
// type, names and voice.

#include <memory>
#include <string>

namespace DB {
class CCharacter_Bio;
}

class CharacterCustomizerHelper {
  public:
    // Fills the biography (a new one when none is given) and returns it, unstored. The gamers
    // of licensed initial teams keep theirs. Country -1: any country.
    static std::shared_ptr<DB::CCharacter_Bio> GenerateRandomBio(
        std::shared_ptr<DB::CCharacter_Bio> bioData, int preferred_country, float percentFemales);
    // A face type drawn by the region's weights; "" when the region has no row.
    static std::string GetMorphType(const std::string& raza);
};
