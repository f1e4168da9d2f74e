#pragma once

// What the world generation asks of subsystems that are not built yet: the gamer name
// generator of the game core and the league's nickname generator. The NotBuilt
// implementation, installed by default, logs "NOT BUILT: <operation>" and answers "".

#include <memory>
#include <string>

namespace DB {

class PeopleNamesPort {
  public:
    virtual ~PeopleNamesPort() = default;
    // A first name (with a surname unless `onlyName`) of the country (-1: any country).
    virtual std::string GenerateRandomFemaleName(int countryId, bool onlyName) = 0;
    virtual std::string GenerateRandomMaleName(int countryId, bool onlyName) = 0;
    virtual std::string GenerateRandomSurname(int countryId) = 0;
    // A gamer nickname from the female or the male word list.
    virtual std::string generateFemaleNick() = 0;
    virtual std::string generateMaleNick() = 0;
};

namespace world_ports {

PeopleNamesPort& names();
// Installs a port (none: the NotBuilt one again).
void installNames(std::shared_ptr<PeopleNamesPort> port);

}  // namespace world_ports
}  // namespace DB
