/*
 * Runs a visitor as a state machine: a countdown triggers decisions, and orders become state
 * changes with a data record that may carry a destination. ChangeNPCState is the gate for these
 * orders; it drops them while characters are blocked and puts a walk in front of a state that has
 * to be reached first. The update loop later turns a finished walk into the state that waited
 * behind it. The controller owns its states and points at the current one, and its bus
 * subscription lasts from awake to onDestroy or destruction.
 */
#include "club/house/social_npc_controller.h"

#include <cmath>
#include <limits>

#include "base/events/event_manager.h"
#include "club/house/member_body_ports.h"
#include "club/house/npc_bubble_holder.h"
#include "club/house/social_npc_events.h"
#include "core/game_mode/game_mode_base.h"
#include "data/characters/character_bio.h"
#include "data/hub/dao.h"
#include "data/ports/social_npc_ports.h"
#include "data/story/npc_relation.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace house {

namespace {

// The share of decisions that become a walk; the remaining ones try a chat.
constexpr float kWalkChance = 0.3f;
constexpr float kSampleRadius = 5;
constexpr int kFirstAreaMask = 1;

bool isPlayerSlaveData(const NPCState::DataPtr& data) {
    // The cast gives null for a missing record as well as for one of another type, so both count
    // as not being the player's slave.
    auto* slave = dynamic_cast<NPCStateSlave::SlaveData*>(data.get());
    return slave && slave->isPlayer;
}

}  // namespace

SocialNPCController::~SocialNPCController() {
    // The bus holds a handler bound to this object, so it must be gone before the object is. The
    // flag keeps the removal from being repeated when onDestroy has already done it.
    if (listening_)
        core::GameMode_EventManager::RemoveListener<NPCChangeInteractionEvent>(
            this, &SocialNPCController::OnChangeInteraction);
}

void SocialNPCController::awake() {
    NPCController::awake();
    CreateStates();
    // A random first wait keeps visitors that wake together from all deciding in the same frame.
    RemainingChangeTime = engine::Random::Range(0.5f, 10.0f);
    bubbleRelation = gameObject().getComponentInChildren<NPCBubbleHolder>(true);
    core::GameMode_EventManager::AddListener<NPCChangeInteractionEvent>(
        this, &SocialNPCController::OnChangeInteraction);
    listening_ = true;
}

void SocialNPCController::onDestroy() {
    if (listening_)
        core::GameMode_EventManager::RemoveListener<NPCChangeInteractionEvent>(
            this, &SocialNPCController::OnChangeInteraction);
    listening_ = false;
    NPCController::onDestroy();
}

void SocialNPCController::CreateStates() {
    addState(std::make_unique<NPCStateIdle>());
    addState(std::make_unique<NPCStateGoTo>());
    addState(std::make_unique<NPCStateSlave>());
    addState(std::make_unique<NPCStateAnimation>());
    addState(std::make_unique<NPCStateExit>());
    addState(std::make_unique<NPCStateSocial>());
}

void SocialNPCController::addState(std::unique_ptr<NPCState> state) {
    // The state is initialised before it joins the list. The list owns it on the heap, so pointers
    // from GetState and currentState stay valid when the list grows.
    state->Init(this);
    npcStates.push_back(std::move(state));
}

bool SocialNPCController::npcBlocked() {
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    // Without a game mode the visitors count as blocked.
    return !mode || mode->AreNPCBlocked();
}

float SocialNPCController::nextDecisionSeconds() {
    return engine::Random::Range(10.0f, 30.0f);
}

// ---------------------------------------------------------------- decision loop

void SocialNPCController::update() {
    if (destroyRequested()) return;
    if (RemainingChangeTime <= 0) {
        // Outside Idle an expired countdown matters only to a walk: once the body has stopped, the
        // state waiting behind it is entered with the walk's own record. Other states stay until
        // somebody changes them.
        if (currentState && currentState->id != NPCState::Type::Idle) {
            auto* walk = dynamic_cast<NPCStateGoTo*>(currentState);
            if (walk && IsStopped()) ChangeNPCState(walk->pendingState, walk->data);
        } else if (!npcBlocked()) {
            if (engine::Random::Range(0.0f, 1.0f) <= kWalkChance) {
                GoToRandom();
            } else {
                SocialNPCController* other = socialNPCSpawner().GetRandomSocialNPC(idNPC);
                // With no partner, or only itself, the visitor does nothing until the next
                // decision.
                if (other && other != this) RandomSocialAction(other);
            }
        }
        // Needed for the branches that changed no state; ChangeNPCState restarts the countdown by
        // itself.
        RemainingChangeTime = nextDecisionSeconds();
    }
    // Runs each frame, not just on decisions, and already on a state chosen a moment ago.
    if (currentState) currentState->Update();
    RemainingChangeTime -= engine::Time::deltaTime();
}

// ---------------------------------------------------------------- state changes

NPCState* SocialNPCController::GetState(NPCState::Type type) const {
    for (const auto& state : npcStates)
        if (state->id == type) return state.get();
    return nullptr;
}

void SocialNPCController::setCurrent(NPCState* state, const NPCState::DataPtr& data) {
    // Set before Enter, so code called from Enter sees the new state. Should Enter change the
    // state again, currentState holds the later one, which is why ChangeNPCState takes the state
    // name from currentState afterwards.
    currentState = state;
    state->Enter(data);
}

// Leaves the current state, then takes one of three ways: a blocked order is replaced by idling or
// walking off, an order with a destination starts a walk, and anything else enters the state
// directly. An unknown state is only logged and the current one goes on, though the countdown has
// been restarted by then.
void SocialNPCController::ChangeNPCState(NPCState::Type newState, NPCState::DataPtr data) {
    RemainingChangeTime = nextDecisionSeconds();
    NPCState* next = GetState(newState);
    if (!next) {
        engine::Log::error("The NPC state " + enumName(newState) + " does NOT exist");
        return;
    }
    bool fromPlayerFlow = false;
    if (NPCState* current = currentState) {
        PreviousStateName = current->TypeName();
        // Read before Exit, so the answer does not depend on what Exit does to the record.
        if (auto* slave = dynamic_cast<NPCStateSlave*>(current))
            fromPlayerFlow = isPlayerSlaveData(slave->data);
        current->Exit();
    }
    bool toPlayerFlow = newState == NPCState::Type::Slave && isPlayerSlaveData(data);

    // Three kinds of order pass while characters are blocked: leaving the player's slave state,
    // entering it, and those with the forced flag. So a random chat is dropped, while
    // SetSlave(true, dest) goes through.
    if (!fromPlayerFlow && !toPlayerFlow && npcBlocked() && !(data && data->forcedbyforbidenArea)) {
        // The order is dropped: the visitor walks out of a forbidden area, else stands idle.
        if (socialNPCSpawner().IsInForbidenArea(transform().position()) && !isPuppet) {
            auto away = std::make_shared<NPCState::Data>();
            away->destinyPosition = GetRandomPointReallyFar();
            away->destinyRotation = transform().rotation();
            // Entered directly, because a call to ChangeNPCState would meet the same block again.
            setCurrent(GetState(NPCState::Type::GoTo), away);
        } else {
            setCurrent(GetState(NPCState::Type::Idle), nullptr);
        }
        if (currentState) CurentStateName = currentState->TypeName();
        // The dropped order may have had a spawn point reserved, which other visitors could not
        // use otherwise.
        socialNPCSpawner().ReleaseNPCSpawnPoint(*this);
        return;
    }

    // A destination of exactly zero means none, and the null test has to come first. StateGoTo
    // with (3, 0, 2) asks for Idle with a destination, so the walk is entered with Idle pending,
    // and Idle follows on arrival.
    if (!data || data->destinyPosition == engine::Vec3{} || data->hasMoved ||
        newState == NPCState::Type::GoTo) {
        setCurrent(next, data);
    } else {
        // Walk there first; the walk enters the requested state on arrival.
        auto* walk = static_cast<NPCStateGoTo*>(GetState(NPCState::Type::GoTo));
        walk->pendingState = newState;
        setCurrent(walk, data);
    }
    if (currentState) CurentStateName = currentState->TypeName();
}

const DB::CNPC_RelationPtr& SocialNPCController::Relation() {
    // A null result is not remembered, so the next call asks the database again.
    if (!_relation) _relation = DB::CNPC_RelationDAO::GetRelation(idNPC);
    return _relation;
}

// ---------------------------------------------------------------- walks and orders

void SocialNPCController::GoToRandom() {
    if (destroyRequested()) return;
    engine::Transform* point = GetRandomPoint();
    if (!point) return;
    if (std::isinf(point->position().x)) {
        float side = engine::Random::Range(0.0f, 1.0f) > 0.5f ? 1.0f : -1.0f;
        // This moves the point itself, not a copy: one unit from the visitor, ahead or behind on
        // the fixed forward axis whatever way the visitor faces.
        point->setPosition(transform().position() + engine::Vec3::forward() * side);
    }
    StateGoTo(point->position(), point->rotation());
}

void SocialNPCController::RandomSocialAction(SocialNPCController* other) {
    if (!other) return;
    auto record = std::make_shared<NPCStateSocial::SocialData>();
    record->otherNPC = other;
    engine::Vec3 own = transform().position();
    engine::Vec3 toOther = other->transform().position() - own;
    // Stops TalkDistance short of the other: 5 units apart with a distance of 1 gives a walk of 4.
    // When they stand closer than that the factor is negative and the target lies behind, so 0.4
    // apart means 0.6 back.
    record->destinyPosition = own + toOther.normalized() * (toOther.magnitude() - TalkDistance);
    record->destinyRotation = transform().rotation();
    // The partner's order goes through ChangeNPCState too, so the blocking rule applies to both
    // visitors separately.
    other->SetSlave(this);
    ChangeNPCState(NPCState::Type::Social, record);
}

void SocialNPCController::StateGoTo(engine::Vec3 position, engine::Quat rotation) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Plus infinity is what GetSamplePoint returns when it finds no place on the mesh.
    if (position.x == kInfinity || position.y == kInfinity || position.z == kInfinity) {
        engine::Log::error("(" + std::to_string(idNPC) + " " + displayName() +
                           ") Trying to go to infiniiiite and far beyond!!!!");
        return;
    }
    auto record = std::make_shared<NPCState::Data>();
    record->destinyPosition = position;
    record->destinyRotation = rotation;
    // Idle is the state to end in; the destination in the record is what makes the visitor walk
    // first.
    ChangeNPCState(NPCState::Type::Idle, record);
}

void SocialNPCController::StateGoToForced(engine::Vec3 position, engine::Quat rotation) {
    auto record = std::make_shared<NPCState::Data>();
    record->destinyPosition = position;
    record->destinyRotation = rotation;
    // This flag takes the order past the blocking test. Unlike StateGoTo, the position is not
    // checked for infinity here.
    record->forcedbyforbidenArea = true;
    ChangeNPCState(NPCState::Type::Idle, record);
}

void SocialNPCController::ExitScene() {
    auto record = std::make_shared<NPCState::Data>();
    // Without an exit anchor the record keeps its default destination, and the exit state is
    // requested all the same.
    if (engine::Transform* exit = socialNPCSpawner().GetExitAnchor()) {
        record->destinyPosition = exit->position();
        record->destinyRotation = exit->rotation();
    }
    ChangeNPCState(NPCState::Type::Exit, record);
}

void SocialNPCController::SetSlave(SocialNPCController* leader) {
    if (!leader) {
        ChangeNPCState(NPCState::Type::Slave, nullptr);
        return;
    }
    auto record = std::make_shared<NPCStateSlave::SlaveData>();
    record->leader = leader;
    ChangeNPCState(NPCState::Type::Slave, record);
}

void SocialNPCController::SetSlave(bool isPlayer, engine::Transform* dest) {
    // The player's slave needs no destination, but its record must still be made, since isPlayer
    // in it is what passes the block.
    if (!dest && !isPlayer) {
        ChangeNPCState(NPCState::Type::Slave, nullptr);
        return;
    }
    auto record = std::make_shared<NPCStateSlave::SlaveData>();
    record->isPlayer = isPlayer;
    if (dest) {
        record->destinyPosition = dest->position();
        record->destinyRotation = dest->rotation();
    }
    ChangeNPCState(NPCState::Type::Slave, record);
}

void SocialNPCController::UnSetSlave() {
    // While characters are blocked this reaches Idle by the normal way only from the player's
    // slave state; from other states it is handled as a dropped order.
    ChangeNPCState(NPCState::Type::Idle, nullptr);
}

void SocialNPCController::StartAnimation(const std::string& trigger, engine::Transform* startPoint,
                                         bool withDelay) {
    // Holds the game object by reference instead of the bare transform, as the start point can be
    // destroyed during the delay.
    engine::Ref<engine::GameObject> start(startPoint ? &startPoint->gameObject() : nullptr);
    startRoutine(startAnimationLater(trigger, start, withDelay));
}

engine::Routine SocialNPCController::startAnimationLater(std::string trigger,
                                                         engine::Ref<engine::GameObject> start,
                                                         bool withDelay) {
    // Noted before the wait, to tell an animation that never had a start point, which plays on the
    // spot, from one whose start point vanished, which is given up. The parameters are values
    // because the routine can outlive its caller.
    bool withStart = static_cast<bool>(start);
    if (withDelay) co_await engine::seconds(engine::Random::Range(0.1f, 0.8f));
    if (!withStart) {
        SetTrigger(trigger);
        co_return;
    }
    if (!start) co_return;  // the start point went away meanwhile
    auto record = std::make_shared<NPCStateAnimation::AnimationData>();
    record->animationTrigger = trigger;
    record->animationPosition = start;
    ChangeNPCState(NPCState::Type::Animation, record);
}

engine::Transform* SocialNPCController::GetRandomPoint() {
    return memberSpawner().GetFreeNPCSpawnPoint(*this, true);
}

engine::Vec3 SocialNPCController::GetRandomPointReallyFar() {
    // The angle covers a full circle and the radius is fixed, so candidates lie on the rim, at the
    // visitor's own height, before they are moved onto the mesh.
    float angle = engine::Random::Range(0.0f, 6.2831855f);
    engine::Vec3 around = transform().position() + engine::Vec3(MaxWalkRadius * std::cos(angle), 0,
                                                                MaxWalkRadius * std::sin(angle));
    return GetSamplePoint(around);
}

engine::Vec3 SocialNPCController::GetSamplePoint(engine::Vec3 center) {
    if (auto hit = navigationSample().SamplePosition(center, kSampleRadius, kFirstAreaMask))
        return *hit;
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    return {kInfinity, kInfinity, kInfinity};
}

// ---------------------------------------------------------------- bubble and interaction

void SocialNPCController::SetUniqueContextualOptions(
    const std::vector<view::ContextOptionType>& options) {
    // Replaces the earlier options; the bubble is shown even when the new list is empty.
    _UniqueContextualOptions = options;
    ShowBubble();
}

void SocialNPCController::ShowBubble() {
    if (NPCBubbleHolder* bubble = bubbleRelation.get()) bubble->Show();
}

void SocialNPCController::HideBubble() {
    if (NPCBubbleHolder* bubble = bubbleRelation.get()) bubble->Hide();
}

void SocialNPCController::OnChangeInteraction(NPCChangeInteractionEvent& e) {
    // The event is not matched against this visitor, so one event switches all listening visitors
    // alike.
    if (e.canInteract)
        SetInteractable();
    else
        UnSetInteractable();
}

std::string SocialNPCController::displayName() const {
    return npcBio ? npcBio->Name.str() : std::string(kNoBioName);
}

}  // namespace house
