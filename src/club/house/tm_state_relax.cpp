/*
 * Plays a member's relax activity. The order picks the Substate, and entry only starts listening
 * to the animator. The first idle start seats him, shows the countdown and starts the sound; later
 * idle starts just replay the animation. The started flag separates the two, so whatever sets it
 * early also skips the one-time setup. Exit takes down the countdown and the sound, using the clip
 * and Substate that the setup worked with.
 */
#include "club/house/tm_state_relax.h"

#include <memory>
#include <typeinfo>

#include "assets/ts_resources_catalog.h"
#include "base/events/event_manager.h"
#include "characters/animation/animation_events.h"
#include "club/game_mode_ceo.h"
#include "club/house/ceo_team_member.h"
#include "club/house/member_events.h"
#include "club/house/member_individual_ports.h"
#include "club/house/member_state_helpers.h"
#include "club/house/member_task_ports.h"
#include "club/house/service_areas.h"
#include "core/game_mode/game_mode_base.h"
#include "data/characters/character_bio.h"
#include "data/club/member_state.h"
#include "engine/core/log.h"

namespace house {

using core::GameMode_EventManager;
using Players = assets::TSResources::Players;

namespace {

// A member without a bio counts as not a woman and gets the other voice clip.
bool isWoman(const CEOTeamMember& member) {
    return member.npcBio && member.npcBio->sex == 2;
}

}  // namespace

TMState_Relax::~TMState_Relax() {
    // Removes the listener for a state that is destroyed without OnExit.
    unregisterRelaxHandler();
}

void TMState_Relax::registerRelaxHandler() {
    core::GameMode_EventManager::AddListener<AnimatorEvent>(this, &TMState_Relax::OnAnimatorEvent);
}

void TMState_Relax::unregisterRelaxHandler() {
    core::GameMode_EventManager::RemoveListener<AnimatorEvent>(this,
                                                               &TMState_Relax::OnAnimatorEvent);
}

void TMState_Relax::InjectValues(const core::BaseEventPtr& e) {
    // An exact type match: a null order, or one of a class derived from TMRelaxEvent, changes
    // nothing. It also makes the static_cast below valid.
    if (!e || typeid(*e) != typeid(TMRelaxEvent)) return;
    const auto& relax = static_cast<const TMRelaxEvent&>(*e);
    // An unknown name keeps the previous activity, so Substate always holds a value the animator
    // and the sound switch can use.
    if (auto type = parseEnum<CEOMemberRelaxType>(relax.substate))
        Substate = *type;
    else
        engine::Log::warning("Relax: unknown activity " + relax.substate + ", keeping " +
                             enumName(Substate));
}

void TMState_Relax::OnEnter() {
    TMState_Base::OnEnter();
    registerRelaxHandler();
}

void TMState_Relax::OnEnterDirect() {
    OnEnter();
    // Makes the next idle start count as a later one: it replays the activity without warping him,
    // showing a countdown or starting a sound.
    started = true;
}

void TMState_Relax::OnArrive() {
    started = true;
    hasArrived = true;
    // Held until the animator leaves its StateIn step, when OnAnimationFinished releases it.
    setLocked(true);
    CEOTeamMember* member = teamMember();
    if (!member) return;
    memberIndividualTasks().AttachMobile(*member);
    fireAnimatorTrigger(*member, "TAKE_OUT_MOBILE");
}

void TMState_Relax::OnExit() {
    TMState_Base::OnExit();
    if (CEOTeamMember* member = teamMember()) {
        memberTaskPanel().refreshTeamMemberBanInjuryState(*member);
        memberTaskPanel().HideWorldTaskInfo(*member);
        stopWorldLoop(clip);
        // The punching bag's sound is started through memberIndividualTasks and not as a world
        // loop, so it needs its own stop.
        if (Substate == CEOMemberRelaxType::PuchSack) memberIndividualTasks().StopPuchSack(*member);
    }
    unregisterRelaxHandler();
}

// Also run by the constructor. Clearing started makes the next idle start do the full setup again.
void TMState_Relax::Reset() {
    setLocked(false);
    started = false;
}

// Two of the member's own events matter: the end of StateIn releases the lock, and the start of
// idle plays the activity. The rest are ignored.
void TMState_Relax::OnAnimatorEvent(AnimatorEvent& e) {
    if (!teamMember() || !isOwnAnimatorEvent(e)) return;
    if (e.animatorEventType == AnimatorEvent::AnimatorEventType::EXIT &&
        e.listenerType == AnimationListenerType::AnimationListenerStateIn)
        OnAnimationFinished();
    else if (e.animatorEventType == AnimatorEvent::AnimatorEventType::ENTER &&
             e.listenerType == AnimationListenerType::AnimationListenerIdle)
        StartAnimation();
}

void TMState_Relax::StartAnimation() {
    CEOTeamMember& member = *teamMember();
    // Marked before the animator is touched: its idle may start again at once.
    const bool firstStart = !started;
    started = true;
    if (firstStart) {
        club::GameMode_CEO* mode = core::GMCEO::Get();
        GamePropRelaxArea_CEO* area = mode ? mode->getRelaxArea(Substate) : nullptr;
        RelaxActionAnchor* seat = area ? area->getMemberSeat(member.TeamMemberIndex()) : nullptr;
        // A missing seat is not fatal: he relaxes where he stands, with countdown and sound as
        // usual.
        if (seat) {
            glideCameraToAnchorOf(&seat->transform());
            member.WarpTo(&seat->transform());
        } else {
            engine::Log::warning("Relax: no seat for " + enumName(Substate));
        }
        setAnimatorInt(member, animatorVariable, static_cast<int>(Substate));
        memberTaskBody().ToIdle(member);
        startTime = gameTimeNow();
        auto state = member.MyState();
        // Without a saved state this is 0, so the countdown ends the moment it starts.
        const float minutes = state ? state->individual_remaining_time : 0.0f;
        // Game time runs in days and the remaining time in minutes, hence the 1440 minutes of a
        // day. Starting at 3.5 with 360 minutes left, the countdown ends at 3.75.
        memberTaskPanel().ShowWorldTaskInfo(member, startTime, startTime + minutes / 1440);
        SetRelaxAudioClip();
    }
    // Later idle starts skip the block above, so the activity is set here too, before the trigger
    // that makes the animator act on it.
    setAnimatorInt(member, animatorVariable, static_cast<int>(Substate));
    fireAnimatorTrigger(member, animatorTrigger);
}

void TMState_Relax::SetRelaxAudioClip() {
    CEOTeamMember& member = *teamMember();
    // A default for activities without a looping sound: clip gets a path, but nothing is played.
    clip = Players::marvek_audio_fx_mood_pushups().Path();
    std::string sound;
    switch (Substate) {
        // sound stays empty for these two, so the function ends before the loop starts.
        case CEOMemberRelaxType::IceCream:
        case CEOMemberRelaxType::Pushups:
            break;
        case CEOMemberRelaxType::Cry:
            sound = isWoman(member) ? Players::marvek_audio_fx_mood_cry_f().Path()
                                    : Players::marvek_audio_fx_mood_cry().Path();
            break;
        case CEOMemberRelaxType::Music:
            sound = Players::marvek_audio_fx_mood_listen_music().Path();
            break;
        case CEOMemberRelaxType::Yoga:
            sound = Players::marvek_audio_fx_mood_yoga().Path();
            break;
        case CEOMemberRelaxType::PuchSack:
            clip = Players::marvek_audio_fx_mood_punching_bag_1().Path();
            memberIndividualTasks().PlayPuchSack(member, clip);
            // Returns early so that the bag's sound is not also started as a world loop.
            return;
        case CEOMemberRelaxType::Loud:
            sound = isWoman(member) ? Players::marvek_audio_fx_mood_scream_woman().Path()
                                    : Players::marvek_audio_fx_mood_scream_Man().Path();
            break;
    }
    if (sound.empty()) return;
    // Kept in the field because OnExit needs the same path to stop the loop.
    clip = sound;
    playWorldLoop(clip);
}

}  // namespace house
