/*
 * Runs what a visitor does through states that are entered, updated and exited, each acting on the
 * visitor stored by Init. A walk carries a shared data record to its destination and then asks the
 * visitor to change to the pending state with the same record, which seats, poses or pairs it
 * there. A conversation involves two visitors: the leader is in the social state while the partner
 * stands in the slave state with a record naming that leader. Exit undoes the pose, so a state can
 * be left at any moment.
 */
#include "club/house/npc_states.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <typeinfo>

#include "club/house/plain_props.h"
#include "club/house/social_npc_controller.h"
#include "club/house/social_npc_events.h"
#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"
#include "data/ports/social_npc_ports.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace house {

namespace {

constexpr const char* kTalkNPCState = "TalkNPC";
constexpr const char* kSitAtComputerTrigger = "IDLE_TO_PCSIT";
constexpr float kAttachPartsSeconds = 0.5f;
constexpr float kDetachPartsSeconds = 1;
// A squared distance: 0.01 stands for 0.1 units.
constexpr float kArrivedSquared = 0.01f;

float squaredLength(engine::Vec3 v) {
    return engine::Vec3::dot(v, v);
}

// The references are held as Ref and read again after the wait, because the visitor may be gone by
// then. A missing computer is passed on as null.
engine::Routine attachPartsLater(engine::Ref<SocialNPCController> visitor,
                                 engine::Ref<GamePropComputer_Base> computer) {
    co_await engine::seconds(kAttachPartsSeconds);
    if (SocialNPCController* npc = visitor.get()) npc->AttachPCParts(computer.get());
}

engine::Routine detachPartsLater(engine::Ref<SocialNPCController> visitor) {
    co_await engine::seconds(kDetachPartsSeconds);
    if (SocialNPCController* npc = visitor.get()) npc->DetachPCParts();
}

}  // namespace

std::string NPCState::TypeName() const {
    int status = 0;
    // typeid on the object gives the derived class, and the demangled text is a malloc buffer that
    // is copied into name before being freed. "house::NPCStateGoTo" is cut after its last colon to
    // "NPCStateGoTo". If demangling fails, the raw name is used.
    char* readable = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : typeid(*this).name();
    std::free(readable);
    if (auto colon = name.rfind(':'); colon != std::string::npos) name.erase(0, colon + 1);
    return name;
}

// ---------------------------------------------------------------- Idle

void NPCStateIdle::Init(SocialNPCController* owner) {
    // The base call stores the visitor, which the other methods use without a test, so Init has to
    // come before them.
    NPCState::Init(owner);
    id = Type::Idle;
}

void NPCStateIdle::Exit() {
    socialNPC->ResetIdleTrigger();
}

// ---------------------------------------------------------------- GoTo

void NPCStateGoTo::Init(SocialNPCController* owner) {
    NPCState::Init(owner);
    id = Type::GoTo;
}

// pendingState must be set before this call, since it decides whether the destination is snapped.
void NPCStateGoTo::Enter(const DataPtr& given) {
    SocialNPCController* npc = socialNPC;
    data = given;
    // With no record the visitor walks to where it already stands, and so goes on to the pending
    // state almost at once.
    if (!data) {
        data = std::make_shared<Data>();
        data->destinyPosition = npc->transform().position();
        data->destinyRotation = npc->transform().rotation();
    }
    // Seats and places for the flow are exact; anything else is snapped onto the mesh.
    if (pendingState != Type::Slave && pendingState != Type::Game)
        data->destinyPosition = npc->GetSamplePoint(data->destinyPosition);
    // Tested after the snapping, so it covers the given and the snapped point alike. The
    // correction is written into the shared record, and its other holders see it too.
    if (std::isinf(data->destinyPosition.x) || std::isinf(data->destinyPosition.y)) {
        data->destinyPosition = npc->transform().position();
        engine::Log::warning(npc->gameObject().name() +
                             " (npc state) => Trying to go to Infinity!!!!");
    }
    npc->ToIdle();
    // Cleared before MoveTo, so that an arrival reported at once is not discarded.
    ReachedDestination = false;
    unsigned walk = ++walkNumber_;
    engine::Ref<SocialNPCController> self(npc);
    // The visitor owns this state, so self is tested before the walk number is read through this.
    // If walk 1 is abandoned, Exit raises the number to 2 and the next Enter to 3; a late callback
    // still carries 1 and does nothing.
    npc->MoveTo(data->destinyPosition, [this, self, walk](NPCController*) {
        if (self && walk == walkNumber_) ExecuteCallback();
    });
}

void NPCStateGoTo::Update() {
    if (ReachedDestination || !data) return;
    // A second way to arrive beside the callback. An offset of 0.05 gives 0.0025, below the limit,
    // and counts as there.
    gotoAux = socialNPC->transform().position() - data->destinyPosition;
    if (squaredLength(gotoAux) < kArrivedSquared) ExecuteCallback();
}

void NPCStateGoTo::ExecuteCallback() {
    if (ReachedDestination) return;
    ReachedDestination = true;
    // A visitor that has meanwhile entered some other state, such as Slave, is not pulled out of
    // it by this arrival.
    NPCState* current = socialNPC->CurrentState();
    if (!current || current->id == Type::Idle || current->id == Type::GoTo)
        socialNPC->ChangeNPCState(pendingState, data);
}

void NPCStateGoTo::Exit() {
    ++walkNumber_;  // a late arrival of this walk is ignored
    SocialNPCController* npc = socialNPC;
    npc->Stop();
    // Only a finished walk is put exactly on its destination, turned and marked as moved; an
    // interrupted one leaves the visitor where it stopped.
    if (ReachedDestination && data) {
        npc->transform().setPosition(data->destinyPosition);
        socialNPCBody().LookAtDirection(*npc, data->destinyRotation);
        data->hasMoved = true;
    }
    // The next walk ends in Idle unless its caller sets another state after this point.
    pendingState = Type::Idle;
}

// ---------------------------------------------------------------- Slave

void NPCStateSlave::Init(SocialNPCController* owner) {
    NPCState::Init(owner);
    id = Type::Slave;
}

void NPCStateSlave::Enter(const DataPtr& given) {
    data = given;
}

NPCStateSlave::SlaveData* NPCStateSlave::slaveData() const {
    // The cast gives null for an empty record as well as for another kind.
    return dynamic_cast<SlaveData*>(data.get());
}

void NPCStateSlave::Exit() {
    socialNPC->ToIdle();
    SlaveData* slave = slaveData();
    // Only standing for the manager's flow concerns the player controller; a slave of another
    // visitor leaves quietly.
    if (!slave || !slave->isPlayer) return;
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    core::PlayerControllerBase* player = mode ? mode->Player() : nullptr;
    // The event is sent only while the player is still in the talk state.
    if (player && player->IsInState(kTalkNPCState))
        player->ManageEvent(std::make_shared<NPCExitedSlaveEvent>(socialNPC));
}

// ---------------------------------------------------------------- Animation

void NPCStateAnimation::Init(SocialNPCController* owner) {
    NPCState::Init(owner);
    id = Type::Animation;
}

void NPCStateAnimation::Enter(const DataPtr& given) {
    SocialNPCController* npc = socialNPC;
    data = given;
    // Saved before the early return below, because Exit puts the visitor back here whatever the
    // record was.
    lastPosition = npc->transform().position();
    npc->ResetIdleTrigger();
    auto* animation = dynamic_cast<AnimationData*>(data.get());
    if (!animation) return;
    npc->SetTrigger(animation->animationTrigger);
    // Only the rotation is taken from the object; the visitor's position is not changed here.
    if (engine::GameObject* start = animation->animationPosition.get())
        npc->transform().setRotation(start->transform().rotation());
}

void NPCStateAnimation::Exit() {
    socialNPC->ToIdle();
    socialNPC->transform().setPosition(lastPosition);
}

// ---------------------------------------------------------------- Exit

void NPCStateExit::Init(SocialNPCController* owner) {
    NPCState::Init(owner);
    id = Type::Exit;
}

void NPCStateExit::Enter(const DataPtr&) {
    // Nothing follows the removal, as it may end the visitor that owns this state.
    socialNPCSpawner().RemoveNPC(*socialNPC);
}

// ---------------------------------------------------------------- Game

void NPCStateGame::Init(SocialNPCController* owner) {
    NPCState::Init(owner);
    id = Type::Game;
}

void NPCStateGame::Enter(const DataPtr& given) {
    SocialNPCController* npc = socialNPC;
    data = given;
    if (data) {
        npc->transform().setPosition(data->destinyPosition);
        npc->transform().setRotation(data->destinyRotation);
    }
    npc->ResetIdleTrigger();
    npc->SetTrigger(kSitAtComputerTrigger);
    auto* game = dynamic_cast<GameData*>(data.get());
    // The routine belongs to the visitor and is not stopped by Exit. Leaving after 0.2 seconds
    // still attaches at 0.5 and detaches at 1.2, so detaching comes last.
    npc->startRoutine(attachPartsLater(npc, game ? game->computer : nullptr));
}

void NPCStateGame::Exit() {
    SocialNPCController* npc = socialNPC;
    npc->ResetSitDown();
    npc->ToIdle();
    npc->startRoutine(detachPartsLater(npc));
}

// ---------------------------------------------------------------- Social

void NPCStateSocial::Init(SocialNPCController* owner) {
    NPCState::Init(owner);
    id = Type::Social;
}

SocialNPCController* NPCStateSocial::partner() const {
    auto* social = dynamic_cast<SocialData*>(data.get());
    return social ? social->otherNPC.get() : nullptr;
}

// Standing as this visitor's slave: a slave state with a record led by this visitor.
static bool standsFor(SocialNPCController* partner, SocialNPCController* leader) {
    // Each step passes null along, so no partner, no state, another state or another kind of
    // record all give false.
    NPCState* state = partner ? partner->CurrentState() : nullptr;
    auto* slave = dynamic_cast<NPCStateSlave*>(state);
    NPCStateSlave::SlaveData* record = slave ? slave->slaveData() : nullptr;
    return record && record->leader.get() == leader;
}

bool NPCStateSocial::partnerStillMine() const {
    return standsFor(partner(), socialNPC);
}

void NPCStateSocial::Enter(const DataPtr& given) {
    data = given;
    SocialNPCController* npc = socialNPC;
    SocialNPCController* other = partner();
    // A null partner fails this test too, which is why other can be used freely below.
    if (!partnerStillMine()) {
        npc->GoToRandom();
        return;
    }
    npc->LookAtMe(&other->transform(), nullptr);
    other->LookAtMe(&npc->transform(), nullptr);
    npc->ResetIdleTrigger();
    other->ResetIdleTrigger();
    npc->Gab();
    // Leader and partner get different styles, 1 and 2; Exit sets both back to 0.
    npc->GabStyle(1);
    other->Gab();
    other->GabStyle(2);
    hasExited = false;
    socialTime = kSocialSeconds;
}

void NPCStateSocial::Update() {
    SocialNPCController* npc = socialNPC;
    if (socialTime <= 0) {
        npc->GoToRandom();
        SocialNPCController* other = partner();
        // Asked again after the visitor has moved on, since Exit may already have sent the partner
        // away. A partner with no state at all is sent off as well.
        if (other && (!other->CurrentState() || partnerStillMine())) other->GoToRandom();
        return;
    }
    if (hasExited) return;
    // A partner that was taken away or removed ends the talk before its 15 seconds are over.
    if (!partnerStillMine()) {
        npc->GoToRandom();
        return;
    }
    socialTime -= engine::Time::deltaTime();
}

void NPCStateSocial::Exit() {
    hasExited = true;
    SocialNPCController* npc = socialNPC;
    npc->GabStyle(0);
    npc->ToIdle();
    SocialNPCController* other = partner();
    if (!other) return;
    other->GabStyle(0);
    // A partner that now follows someone else keeps its new state; only its style is reset.
    if (partnerStillMine()) other->GoToRandom();
}

// ---------------------------------------------------------------- Drink

void NPCStateDrink::Init(SocialNPCController* owner) {
    NPCState::Init(owner);
    id = Type::Drink;
}

void NPCStateDrink::Enter(const DataPtr&) {
    drinkTime = kDrinkSeconds;
    socialNPC->Drink();
}

void NPCStateDrink::Update() {
    // Tested before the subtraction, so the visitor leaves on the update after time runs out: with
    // steps of 0.5 seconds, on the 21st.
    if (drinkTime <= 0) socialNPC->GoToRandom();
    drinkTime -= engine::Time::deltaTime();
}

void NPCStateDrink::Exit() {
    socialNPC->ToIdle();
}

}  // namespace house
