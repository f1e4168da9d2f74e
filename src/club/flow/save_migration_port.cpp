#include "club/flow/save_migration_port.h"

#include "characters/photocall.h"
#include "characters/photocall_team.h"

namespace club {
namespace {

std::shared_ptr<SaveMigrationPort>& installed() {
    static std::shared_ptr<SaveMigrationPort> port = std::make_shared<PortraitRigMigrationPort>();
    return port;
}

}  // namespace

void PortraitRigMigrationPort::assurePortraitRig() {
    characters::Photocall::Assure();
}
void PortraitRigMigrationPort::deleteAndClearLogo(int teamId) {
    characters::PhotocallTeam::DeleteAndClearLogo(teamId);
}
void PortraitRigMigrationPort::deletePhotosForGamer(int gamerId, bool withShirt) {
    characters::Photocall::DeletePhotosForGamer(gamerId, withShirt);
}

SaveMigrationPort& saveMigrationPort() {
    return *installed();
}

void installSaveMigrationPort(std::shared_ptr<SaveMigrationPort> port) {
    installed() = port ? std::move(port) : std::make_shared<PortraitRigMigrationPort>();
}

}  // namespace club
