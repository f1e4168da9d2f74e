#include "club/flow/save_migration_port.h"

#include <string>

#include "engine/core/log.h"

namespace club {
namespace {

void notBuilt(const std::string& operation) {
    engine::Log::error("NOT BUILT: " + operation);
}

std::shared_ptr<SaveMigrationPort>& installed() {
    static std::shared_ptr<SaveMigrationPort> port = std::make_shared<NotBuiltSaveMigrationPort>();
    return port;
}

}  // namespace

void NotBuiltSaveMigrationPort::assurePortraitRig() {
    notBuilt("Photocall.Assure");
}
void NotBuiltSaveMigrationPort::deleteAndClearLogo(int teamId) {
    notBuilt("PhotocallTeam.DeleteAndClearLogo " + std::to_string(teamId));
}
void NotBuiltSaveMigrationPort::deletePhotosForGamer(int gamerId, bool) {
    notBuilt("Photocall.DeletePhotosForGamer " + std::to_string(gamerId));
}

SaveMigrationPort& saveMigrationPort() {
    return *installed();
}

void installSaveMigrationPort(std::shared_ptr<SaveMigrationPort> port) {
    installed() = port ? std::move(port) : std::make_shared<NotBuiltSaveMigrationPort>();
}

}  // namespace club
