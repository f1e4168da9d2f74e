/*
 * Forwards the portrait needs of the save migrations, arguments unchanged, to static calls of the
 * photocall rigs, so the migrations need not include them; it holds no state.
 */
#include "club/flow/save_migration_port.h"

#include "characters/photocall.h"
#include "characters/photocall_team.h"

namespace club {

void PortraitRigMigrationPort::assurePortraitRig() {
    characters::Photocall::Assure();
}
void PortraitRigMigrationPort::deleteAndClearLogo(int teamId) {
    characters::PhotocallTeam::DeleteAndClearLogo(teamId);
}
void PortraitRigMigrationPort::deletePhotosForGamer(int gamerId, bool withShirt) {
    characters::Photocall::DeletePhotosForGamer(gamerId, withShirt);
}

}  // namespace club
