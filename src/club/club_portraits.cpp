/*
 * Forwards the club's portrait requests, both the deletion of one gamer's photos and the bulk
 * rendering, to static functions of the photo call.
 */
#include "club/club_portraits.h"

#include "characters/photocall.h"
#include "data/ports/club_house_port.h"

namespace club {

void ClubHousePort::DeletePhotosForGamer(int gamerId) {
    characters::Photocall::DeletePhotosForGamer(gamerId, true);
}

bool PortraitRigClubPortraits::hasToGenerateAllPhotos() {
    return characters::Photocall::hasToGenerateAllPhotos();
}

void PortraitRigClubPortraits::generateAllTeamsPhotos() {
    characters::Photocall::generateAllTeamsPhotos();
}

}  // namespace club
