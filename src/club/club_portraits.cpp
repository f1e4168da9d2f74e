// The club ports' portrait operations, answered by the portrait rig.

#include "characters/photocall.h"
#include "club/ceo_services_port.h"
#include "club/ceo_startup_port.h"
#include "club/club_house_port.h"

namespace club {

void ClubHousePort::DeletePhotosForGamer(int gamerId) {
    characters::Photocall::DeletePhotosForGamer(gamerId, true);
}

bool CeoStartupPort::hasToGenerateAllPhotos() {
    return characters::Photocall::hasToGenerateAllPhotos();
}

void CeoServicesPort::generateAllTeamsPhotos() {
    characters::Photocall::generateAllTeamsPhotos();
}

}  // namespace club
