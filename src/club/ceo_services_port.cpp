/*
 * Hands each request to base::notBuilt under the name of the screen call it stands for.
 */
#include "club/ceo_services_port.h"

namespace club {

void NotBuiltCeoServicesPort::refreshSpecialCharacterBonus() {
    base::notBuilt("UICEOHUD.RefreshSpecialCharacterBonus");
}
void NotBuiltCeoServicesPort::fillWardrobeLoader() {
    base::notBuilt("UICharacterCreator_NPCDataLoader.FillData");
}

}  // namespace club
