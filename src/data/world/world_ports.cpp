/*
 * Keeps the shared name generator in one slot that `names` reads and `installNames` replaces.
 * Until one is installed, and again after a null is installed, the slot holds a default that logs
 * an error and returns an empty string.
 */
#include "data/world/world_ports.h"

#include "engine/core/log.h"

namespace DB {
namespace {

std::string notBuilt(const char* operation) {
    engine::Log::error(std::string("NOT BUILT: ") + operation);
    return {};
}

class NotBuiltPeopleNames : public PeopleNamesPort {
  public:
    std::string GenerateRandomFemaleName(int, bool) override {
        return notBuilt("GamerGenerator.GenerateRandomFemaleName");
    }
    std::string GenerateRandomMaleName(int, bool) override {
        return notBuilt("GamerGenerator.GenerateRandomMaleName");
    }
    std::string GenerateRandomSurname(int) override {
        return notBuilt("GamerGenerator.GenerateRandomSurname");
    }
};

std::shared_ptr<PeopleNamesPort>& namesSlot() {
    static std::shared_ptr<PeopleNamesPort> port = std::make_shared<NotBuiltPeopleNames>();
    return port;
}

}  // namespace

namespace world_ports {

// The reference is good until the next `installNames`, which may destroy the port it refers to, so
// fetch it anew for each use.
PeopleNamesPort& names() {
    return *namesSlot();
}

void installNames(std::shared_ptr<PeopleNamesPort> port) {
    namesSlot() = port ? std::move(port) : std::make_shared<NotBuiltPeopleNames>();
}

}  // namespace world_ports
}  // namespace DB
