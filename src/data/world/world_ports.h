#pragma once

// What the world generation asks of subsystems above the tables: the gamer name generator of
// the game core (installed by the game) and the league's nickname generator (not built yet).
// The NotBuilt implementations, used while nothing else is installed, log
// "NOT BUILT: <operation>" and answer "".

#include <memory>
#include <string>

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

class NicknamesPort {
  public:
    virtual ~NicknamesPort() = default;
    // A gamer nickname from the female or the male word list.
    virtual std::string generateFemaleNick() = 0;
    virtual std::string generateMaleNick() = 0;
};

// A drawn name, or the current one when the generator gave none (an empty list, or a
// generator not built yet), so a re-roll never blanks a name.
inline DbString drawnOr(const DbString& current, const std::string& drawn) {
    return drawn.empty() ? current : DbString(drawn);
}

namespace world_ports {

PeopleNamesPort& names();
NicknamesPort& nicks();
// Installs a port (none: the NotBuilt one again).
void installNames(std::shared_ptr<PeopleNamesPort> port);
void installNicks(std::shared_ptr<NicknamesPort> port);

}  // namespace world_ports
}  // namespace DB
