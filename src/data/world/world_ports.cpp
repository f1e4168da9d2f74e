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

class NotBuiltNicknames : public NicknamesPort {
  public:
    std::string generateFemaleNick() override {
        return notBuilt("NickGenerator.generateFemaleNick");
    }
    std::string generateMaleNick() override { return notBuilt("NickGenerator.generateMaleNick"); }
};

std::shared_ptr<PeopleNamesPort>& namesSlot() {
    static std::shared_ptr<PeopleNamesPort> port = std::make_shared<NotBuiltPeopleNames>();
    return port;
}

std::shared_ptr<NicknamesPort>& nicksSlot() {
    static std::shared_ptr<NicknamesPort> port = std::make_shared<NotBuiltNicknames>();
    return port;
}

}  // namespace

namespace world_ports {

PeopleNamesPort& names() {
    return *namesSlot();
}

NicknamesPort& nicks() {
    return *nicksSlot();
}

void installNames(std::shared_ptr<PeopleNamesPort> port) {
    namesSlot() = port ? std::move(port) : std::make_shared<NotBuiltPeopleNames>();
}

void installNicks(std::shared_ptr<NicknamesPort> port) {
    nicksSlot() = port ? std::move(port) : std::make_shared<NotBuiltNicknames>();
}

}  // namespace world_ports
}  // namespace DB
