#pragma once

// What the world generation asks of the game core above the tables: the gamer name generator.

#include <memory>
#include <string>

#include "base/ports/port_slot.h"
#include "data/store/db_string.h"

namespace DB {

class PeopleNamesPort {
  public:
    virtual ~PeopleNamesPort() = default;
    // A first name (with a surname unless `onlyName`) of the country (-1: any country).
    virtual std::string GenerateRandomFemaleName(int countryId, bool onlyName) = 0;
    virtual std::string GenerateRandomMaleName(int countryId, bool onlyName) = 0;
    virtual std::string GenerateRandomSurname(int countryId) = 0;
};

// A drawn name, or the current one when the generator gave none (an empty list, or a
// generator that answers nothing), so a re-roll never blanks a name.
inline DbString drawnOr(const DbString& current, const std::string& drawn) {
    return drawn.empty() ? current : DbString(drawn);
}

}  // namespace DB
