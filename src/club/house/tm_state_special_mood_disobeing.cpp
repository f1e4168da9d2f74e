/*
 * Seats a member in the disobeying area while his special mood lasts. Entry reserves a free seat
 * and notes the voice of his current mood; his idle start then plays the animation for the mood
 * and settles him. Once he is started, each mood break loops the noted voice from its beginning to
 * its end. Exit gives the seat back by its index and stops the voice, even if his mood has changed
 * in the meantime.
 */
#include "club/house/tm_state_special_mood_disobeing.h"

#include "characters/action_anchors.h"
#include "characters/animation/animation_events.h"
#include "club/game_mode_ceo.h"
#include "club/house/ceo_team_member.h"
#include "club/house/member_body_ports.h"
#include "club/house/member_task_ports.h"
#include "club/house/service_areas.h"
#include "core/game_mode/game_mode_base.h"
#include "data/ports/club_house_port.h"
#include "engine/core/log.h"

namespace house {

TMState_SpecialMoodDisobeing::~TMState_SpecialMoodDisobeing() {
    // Drops the handler for a state destroyed without OnExit.
    unregisterAnchoredHandler();
}

GamePropDisobeingArea_CEO* TMState_SpecialMoodDisobeing::disobeingArea() const {
    // Null when no area is in use or the one in use is of another kind.
    return dynamic_cast<GamePropDisobeingArea_CEO*>(area());
}

void TMState_SpecialMoodDisobeing::OnEnter() {
    TMState_Base::OnEnter();
    CEOTeamMember* member = teamMember();
    // Without a member no seat is reserved and no handler is registered.
    if (!member) return;
    setLocked(true);
    club::clubHousePort().DetachPCParts(*member);
    club::clubHousePort().DetachMobile(*member);
    club::GameMode_CEO* mode = core::GMCEO::Get();
    GamePropDisobeingArea_CEO* place = mode ? mode->GetDisobeingArea() : nullptr;
    usedAreaBase = place;
    // Taken on entry rather than at the idle start, so the seat is his before he sits down. Null
    // if there is no area or no free seat.
    disobeingAnchor = place ? place->GetFreeSeat() : nullptr;
    // Saved so that the same path starts and stops the loop, whatever happens to his mood in
    // between.
    moodAudio = member->getAudioClipForCurrentMood();
    registerAnchoredHandler();
}

void TMState_SpecialMoodDisobeing::OnOwnAnimatorEvent(AnimatorEvent& e) {
    // Mood breaks before he is seated stay silent, because started is still false.
    if (started && e.listenerType == AnimationListenerType::AnimationListenerMoodBreak) {
        if (e.animatorEventType == AnimatorEvent::AnimatorEventType::ENTER)
            playWorldLoop(moodAudio);
        else if (e.animatorEventType == AnimatorEvent::AnimatorEventType::EXIT)
            stopWorldLoop(moodAudio);
    }
    if (!isIdleStart(e)) return;
    CEOTeamMember& member = *teamMember();
    memberTaskBody().ResetAllTriggers(member);
    DisobeingActionAnchor* seat = disobeingAnchor.get();
    // No seat means no animation and no move, and the mood breaks stay silent unless he had
    // started already.
    if (!seat) {
        engine::Log::warning("SpecialMoodDisobeing: no disobeying seat for " +
                             member.gameObject().name());
        return;
    }
    memberTaskBody().PlayTaskAnimation(
        member, "TMDisobeing",
        static_cast<int>(DisobeingActionAnchor::getTriggerForMood(member.Mood_State())));
    settleAt(*seat);
    started = true;
}

void TMState_SpecialMoodDisobeing::OnExit() {
    TMState_Base::OnExit();
    // Must come before disobeingAnchor is cleared, since the seat's index is read from it. It does
    // not depend on the member, so the seat is freed even without one.
    if (GamePropDisobeingArea_CEO* place = disobeingArea())
        if (DisobeingActionAnchor* seat = disobeingAnchor.get())
            place->SetSeatAvailable(seat->index);
    disobeingAnchor = nullptr;
    unregisterAnchoredHandler();
    CEOTeamMember* member = teamMember();
    if (!member) return;
    memberTaskBody().Execute_DeleteInstanciatedObject(*member);
    memberLocomotion().DestroyFX(*member);
    // The voice that loops is the one of the mood the member had on entry; his mood may have
    // changed since.
    stopWorldLoop(moodAudio);
    const std::string current = member->getAudioClipForCurrentMood();
    // If his mood changed, the new mood's voice is stopped as well; with an unchanged mood the
    // paths match and a second stop is skipped.
    if (current != moodAudio) stopWorldLoop(current);
}

}  // namespace house
