/*
 * Compares the club player's current state name with that of the waiting-outside state, and
 * answers false without a player.
 */
#include "club/flow/input_player_port.h"

#include "club/flow/ceo_state_people_waiting_outside.h"
#include "club/flow/player_controller_ceo.h"

namespace club {

bool ClubInputPlayer::PlayerWaitingOutside() {
    PlayerControllerCEO* player = PlayerControllerCEO::Current();
    return player && player->CurrentStateName() == CEOState_PeopleWaitingOutside::Name;
}

}  // namespace club
