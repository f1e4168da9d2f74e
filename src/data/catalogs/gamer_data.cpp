/*
 * Turns a gamer record into display text: name forms taken from the character bio, and localised
 * labels for two personality values. The name getters all go through bioOf and return an empty
 * string when it finds no bio. The labels take a separate path, from value to band key to the text
 * port, and need no bio.
 */
#include "data/catalogs/gamer_data.h"

#include "data/characters/character_bio.h"
#include "data/hub/dao.h"
#include "data/ports/text_port.h"
#include "engine/core/log.h"

namespace DB {
namespace {

CCharacter_BioPtr bioOf(const CGamer_Data_Ceo& gamer) {
    int id = gamer.id.get();
    // Gamer and bio share one id, so a gamer row needs a bio row with the same number.
    CCharacter_BioPtr bio = DAO::Character_Bio->getByid(id);
    if (!bio) engine::Log::error("Gamer data id " + std::to_string(id) + " has no character bio");
    return bio;
}

// The key of the band the value falls in: above 75, above 50, above 25, from 0; "" below 0.
const char* bandKey(float value, const char* top, const char* high, const char* mid,
                    const char* low) {
    // The upper bounds are exclusive, so the tests must run from high to low: 75 gives the high
    // key, 75.5 the top one, and 25 the low one. NaN fails every test and ends at the empty key.
    if (value > 75) return top;
    if (value > 50) return high;
    if (value > 25) return mid;
    if (value >= 0) return low;
    return "";
}

}  // namespace

std::string CGamer_Data_CeoDAO::GetName(const CGamer_Data_Ceo& gamer) {
    auto bio = bioOf(gamer);
    return bio ? bio->Nick.str() : std::string();
}

std::string CGamer_Data_CeoDAO::GetNameLong(const CGamer_Data_Ceo& gamer) {
    auto bio = bioOf(gamer);
    // Returning early keeps a missing bio from showing as bare quotes and spaces.
    if (!bio) return {};
    return bio->Name.str() + " '" + bio->Nick.str() + "' " + bio->Surname.str();
}

std::string CGamer_Data_CeoDAO::GetFirstName(const CGamer_Data_Ceo& gamer) {
    auto bio = bioOf(gamer);
    return bio ? bio->Name.str() : std::string();
}

std::string CGamer_Data_CeoDAO::GetSurname(const CGamer_Data_Ceo& gamer) {
    auto bio = bioOf(gamer);
    return bio ? bio->Surname.str() : std::string();
}

std::string CGamer_Data_CeoDAO::GetNameSurname(const CGamer_Data_Ceo& gamer) {
    auto bio = bioOf(gamer);
    if (!bio) return {};
    return bio->Name.str() + " " + bio->Surname.str();
}

const char* CGamer_Data_CeoDAO::ambitionKey(float value) {
    return bandKey(value, "_common_gamer_personality_ambitious",
                   "_common_gamer_personality_committed", "_common_gamer_personality_egocentric",
                   "_common_gamer_personality_carefree");
}

const char* CGamer_Data_CeoDAO::conflictiveKey(float value) {
    return bandKey(value, "_common_gamer_personality_unstable", "_common_gamer_personality_lonely",
                   "_common_gamer_personality_sensitive", "_common_gamer_personality_sociable");
}

std::string CGamer_Data_CeoDAO::GetAmbitionTypeName(const CGamer_Data_Ceo& gamer) {
    return base::port<DB::TextPort>().getLiteral(ambitionKey(gamer.Ambition));
}

std::string CGamer_Data_CeoDAO::GetConflictiveTypeName(const CGamer_Data_Ceo& gamer) {
    return base::port<DB::TextPort>().getLiteral(conflictiveKey(gamer.Conflict));
}

}  // namespace DB
