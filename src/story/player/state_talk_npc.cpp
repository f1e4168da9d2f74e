/*
 * Drives a conversation with a character, from the walk to the end of the talk. OnEnter takes the
 * character from the player's interacting prop, a ClickedNPCTalkEvent supplies the destination,
 * and OnArrive locks the state and camera and opens the talk screen. While the state is active,
 * friendship and romance events are written to the relation data. OnExit closes the screen and
 * brings back the current challenge.
 */
#include "base/events/event_manager.h"
#include "characters/animation/animator_event.h"
#include "characters/pawn/pawn_locomotion_controller.h"
#include "club/house/npc_follow_events.h"
#include "club/house/social_npc_controller.h"
#include "core/achievements/game_mode_challenges.h"
#include "core/events/screen_events.h"
#include "core/game_mode/game_mode_base.h"
#include "core/screens/screen_service.h"
#include "data/story/npc_relation.h"
#include "story/player/player_controller_marvek.h"
#include "story/player/story_player_events.h"
#include "story/player/story_player_states.h"

namespace story {
namespace {

using characters::AnimationListenerType;
using characters::AnimatorEvent;

using core::is;

}  // namespace

StateTalkNPC::StateTalkNPC() {
    Priority = 10;
    StateTalkNPC::Reset();
}

StateTalkNPC::~StateTalkNPC() {
    listen(false);
}

void StateTalkNPC::Reset() {
    if (Locked()) setLocked(false);
    BlocksPopUps = true;
}

// Does nothing when already in the wanted state, so the destructor can follow OnExit without
// removing the listener twice.
void StateTalkNPC::listen(bool on) {
    if (on == listening_) return;
    if (on)
        core::GameMode_EventManager::AddListener<AnimatorEvent>(this,
                                                                &StateTalkNPC::OnAnimatorEvent);
    else
        core::GameMode_EventManager::RemoveListener<AnimatorEvent>(this,
                                                                   &StateTalkNPC::OnAnimatorEvent);
    listening_ = on;
}

void StateTalkNPC::OnEnter() {
    WalkingState::OnEnter();
    PlayerControllerMarvek* player = PlayerControllerMarvek::Current();
    // May be null when there is no current player; the romance branches below rely on their casts
    // giving null in that case.
    interactingNPC = player ? player->GetInteractingNPC() : nullptr;
    listen(true);
}

void StateTalkNPC::ManageEvent(const core::BaseEventPtr& e) {
    WalkingState::ManageEvent(e);
    if (is<ClickedNPCTalkEvent>(e)) {
        auto& talk = static_cast<ClickedNPCTalkEvent&>(*e);
        MoveTowards(talk.DestinationPosition, talk.DestinationRotation);
    } else if (is<PlayerBecomeFriendsEvent>(e)) {
        // Friendship goes by the id in the event, whereas the romance events carry none and apply
        // to interactingNPC.
        int id = static_cast<PlayerBecomeFriendsEvent&>(*e).idNPC;
        DB::CNPC_RelationDAO::ChangeRelation(DB::CNPC_RelationDAO::GetRelation(id),
                                             DB::NPCRelation::Amigo);
    } else if (is<PlayerRomanceStartEvent>(e)) {
        if (auto* social = dynamic_cast<house::SocialNPCController*>(interactingNPC.get()))
            DB::CNPC_RelationDAO::ChangeRomance(social->Relation(), DB::NPCRomance::Novios);
    } else if (is<PlayerRomanceFinishedEvent>(e)) {
        auto* social = dynamic_cast<house::SocialNPCController*>(interactingNPC.get());
        if (!social) return;
        // A friendly break sets the romance to Nada and leaves the relation alone. An unfriendly
        // one sets Impossible and also turns the relation to Enemigo. Either way the character is
        // told to stop following.
        if (static_cast<PlayerRomanceFinishedEvent&>(*e).isfriendly) {
            DB::CNPC_RelationDAO::ChangeRomance(social->Relation(), DB::NPCRomance::Nada);
        } else {
            DB::CNPC_RelationDAO::ChangeRomance(social->Relation(), DB::NPCRomance::Impossible);
            DB::CNPC_RelationDAO::ChangeRelation(social->Relation(), DB::NPCRelation::Enemigo);
        }
        core::GameMode_EventManager::TriggerEvent(
            house::NPCStopFollowPlayerEvent(&social->transform()));
    }
}

void StateTalkNPC::OnArrive() {
    WalkingState::OnArrive();
    setLocked(true);
    core::GameMode_EventManager::TriggerEvent(core::LockCameraEvent());
    if (m_locomotionController) m_locomotionController->SetTrigger(kDialogueTrigger);
    // Called directly, so the talk screen opens on arrival without waiting for the dialogue
    // animation.
    OnAnimationFinished();
    core::screens().close(ui::GUIType::HISTORY_CHALLENGE);
}

void StateTalkNPC::OnAnimationFinished() {
    core::screens().open(ui::GUIType::TALK_NPC);
}

// Only entering the idle animation counts: the idle trigger is cleared and the player may complete
// the transition that this state began.
void StateTalkNPC::OnAnimatorEvent(AnimatorEvent& e) {
    if (e.listenerType != AnimationListenerType::AnimationListenerIdle ||
        e.animatorEventType != AnimatorEvent::AnimatorEventType::ENTER)
        return;
    if (m_locomotionController) m_locomotionController->ResetTrigger(StateIdle::kToIdleTrigger);
    if (PlayerControllerMarvek* player = PlayerControllerMarvek::Current())
        player->ResolveStateInitiatedTransition();
}

void StateTalkNPC::OnExit() {
    WalkingState::OnExit();
    core::screens().close(ui::GUIType::TALK_NPC);
    listen(false);
    core::GameMode_Base* mode = core::GM::Get();
    if (core::GameMode_Challenges* challenges = mode ? mode->Challenges() : nullptr)
        challenges->ShowCurrentChallenge();
    // The camera is locked only in OnArrive, so a walk broken off before arrival has nothing to
    // unlock.
    if (hasArrived) core::GameMode_EventManager::TriggerEvent(core::UnlockCameraEvent());
}

}  // namespace story
