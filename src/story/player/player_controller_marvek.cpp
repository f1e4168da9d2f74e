/*
 * Turns game events into state changes of the story's player character. start finds the
 * components, InitPlayer registers the states and the new-day listener, and ManageEvent chooses a
 * state and then hands the event to the state machine. The prop being used changes in two steps,
 * first pending and then authorised. A new day only raises a flag, which ResolveNewDayScreen turns
 * into a screen once the player is idle and nothing covers the view.
 */
#include "story/player/player_controller_marvek.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "base/events/event_manager.h"
#include "characters/customizer.h"
#include "characters/pawn/pawn_locomotion_controller.h"
#include "club/house/npc_controller.h"
#include "core/events/time_events.h"
#include "core/game_mode/game_mode_base.h"
#include "core/player/story_events.h"
#include "core/ports/core_ports.h"
#include "core/scene/scene_loader.h"
#include "core/screens/screen_service.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/world/animator.h"
#include "story/player/story_player_events.h"
#include "story/player/story_player_states.h"
#include "story/props/game_prop_bed.h"
#include "story/props/game_prop_computer.h"
#include "story/props/simple_story_props.h"

namespace story {
namespace {

using core::is;

// The event's class name without its namespaces.
std::string typeNameOf(const core::BaseEvent& e) {
    int status = 0;
    // typeid gives a mangled name under this ABI. __cxa_demangle returns a malloc'ed buffer, so it
    // has to be released with free and not delete.
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status), std::free);
    // If demangling fails, the raw name is logged instead.
    std::string name = status == 0 && readable ? readable.get() : typeid(e).name();
    // Cuts up to the last colon: "story::ClickedNPCTalkEvent" becomes "ClickedNPCTalkEvent".
    if (auto colon = name.rfind(':'); colon != std::string::npos) name.erase(0, colon + 1);
    return name;
}

// The interacting prop when it is a `Wanted`; else the scene's first one, after the log line.
template <class Wanted>
Wanted* interactingAs(house::GamePropBase* interacting, const char* reader) {
    // The cast gives null both for no prop and for a prop of another kind, so either case leads to
    // the search.
    if (auto* wanted = dynamic_cast<Wanted*>(interacting)) return wanted;
    engine::Log::info(std::string("!!!! ") + reader +
                      "() didnt find the desired game prop, searching for one on the scene!!");
    // May still be null when the scene has none, so callers must check. The prop found is not
    // remembered as the interacting one, and the next call searches again.
    return engine::Runtime::get().findObjectOfType<Wanted>();
}

// Init has to come before AddState, because the move hands the state over to the machine and
// leaves the local pointer empty.
template <class State>
void registerState(core::HStateMachine& machine, core::PawnLocomotionController* locomotion) {
    auto state = std::make_unique<State>();
    state->Init(locomotion);
    machine.AddState(std::move(state));
}

}  // namespace

// Null when there is no game mode, the mode has no player, or its player is another kind of
// controller.
PlayerControllerMarvek* PlayerControllerMarvek::Current() {
    core::GameMode_Base* mode = core::GM::Get();
    return mode ? dynamic_cast<PlayerControllerMarvek*>(mode->Player()) : nullptr;
}

PlayerControllerMarvek::~PlayerControllerMarvek() {
    // Covers an object that goes away without onDestroy having run; after onDestroy the flag makes
    // this a no-op. A listener left behind would point at a dead object.
    stopListening();
}

void PlayerControllerMarvek::start() {
    engine::GameObject& self = gameObject();
    // The components are looked up before the base class starts, so whatever it sets off finds
    // them in place.
    animator = self.getComponent<engine::Animator>();
    m_locomotionController = self.getComponent<core::PawnLocomotionController>();
    m_customizer = self.getComponentInChildren<characters::Customizer>(true);
    PlayerControllerBase::start();
}

void PlayerControllerMarvek::onDestroy() {
    PlayerControllerBase::onDestroy();
    stopListening();
}

void PlayerControllerMarvek::stopListening() {
    // The flag pairs each removal with one registration, which lets both onDestroy and the
    // destructor call this.
    if (!listeningToNewDay_) return;
    core::GameMode_EventManager::RemoveListener<core::TimeNewDayEvent>(
        this, &PlayerControllerMarvek::OnNewDay);
    listeningToNewDay_ = false;
}

// Needs m_stateMachine to exist already, and start to have run: the states receive the locomotion
// as it is now, null included.
void PlayerControllerMarvek::InitPlayer(int playerID) {
    if (characters::Customizer* customizer = m_customizer.get())
        customizer->Init(playerID, animator.get(), nullptr, nullptr);
    core::HStateMachine& machine = *m_stateMachine;
    core::PawnLocomotionController* locomotion = m_locomotionController.get();
    registerState<StateIdle>(machine, locomotion);
    registerState<StateMove>(machine, locomotion);
    registerState<StateTalkNPC>(machine, locomotion);
    registerState<StateCustomize>(machine, locomotion);
    // A repeated InitPlayer must not register the listener twice, or one removal would no longer
    // be enough.
    if (!listeningToNewDay_) {
        core::GameMode_EventManager::AddListener<core::TimeNewDayEvent>(
            this, &PlayerControllerMarvek::OnNewDay);
        listeningToNewDay_ = true;
    }
}

void PlayerControllerMarvek::change(const std::string& state, bool forced,
                                    const core::BaseEventPtr& injected) {
    m_stateMachine->ChangeState(state, core::StateChangeReason::ACTION, forced, injected);
}

// At most one branch below reacts to the event. Afterwards the event goes to the state machine in
// any case, so events with no branch here still reach the current state.
void PlayerControllerMarvek::ManageEvent(const core::BaseEventPtr& e) {
    if (!e || !m_stateMachine) return;
    engine::Log::info("player controller received event: " + typeNameOf(*e));
    if (is<core::SuperCallEvent>(e)) {
        change(StateIdle::Name, true, nullptr);
    } else if (is<core::MoveToEvent>(e)) {
        auto& move = static_cast<core::MoveToEvent&>(*e);
        core::PawnLocomotionController* locomotion = m_locomotionController.get();
        // A point that cannot be reached leaves the state alone. The event is not injected into
        // the move state; the machine gets it, with its destination, from the last line of this
        // method.
        if (locomotion && locomotion->CanGoToPoint(move.DestinationPosition))
            change(StateMove::Name, false, nullptr);
    } else if (is<core::FinishedMoveEvent>(e)) {
        change(StateIdle::Name, true, nullptr);
    } else if (is<EndStreamingReturnToPC>(e)) {
        GamePropComputer* computer = GetInteractingPropAsComputer();
        engine::Transform* at = computer ? &computer->transform() : nullptr;
        // A nested call: the back-to-PC event runs through the whole method, machine included,
        // before the original event reaches the machine. The transform is null when the scene has
        // no computer.
        ManageEvent(std::make_shared<core::BackToPCIdleEvent>(at, core::PCUsageType::VIDREL));
    } else if (is<ClickedNPCTalkEvent>(e)) {
        change(StateTalkNPC::Name, true, nullptr);
    } else if (is<core::ClickedCityBuildingEvent>(e)) {
        // Only the high school is loaded from here; a click on another building is just passed on
        // to the state machine.
        if (static_cast<core::ClickedCityBuildingEvent&>(*e).sceneToGo ==
            core::SceneType::HIGH_SCHOOL)
            core::SceneLoader::LoadScene(core::SceneType::HIGH_SCHOOL);
    } else if (is<core::ClickedChangeClothEvent>(e)) {
        // Injects the event into the state, unlike the other changes here, and does not force the
        // change.
        change(StateCustomize::Name, false, e);
    }
    m_stateMachine->ManageEvent(e);
}

// Only notes the prop as a candidate. The getters go on using the current one until
// AutorizeInteractingPropChange takes the candidate over.
void PlayerControllerMarvek::SetInteractingProp(house::GamePropBase* prop) {
    pendingGP = prop;
}

void PlayerControllerMarvek::AutorizeInteractingPropChange() {
    // With nothing pending the current prop is kept. If the bed is current and a computer was set
    // and then cleared, authorising still leaves the bed.
    if (pendingGP) interactingGP = pendingGP;
    ClearPendingProp();
}

void PlayerControllerMarvek::ClearPendingProp() {
    pendingGP.reset();
}

GamePropComputer* PlayerControllerMarvek::GetInteractingPropAsComputer() {
    return interactingAs<GamePropComputer>(interactingGP.get(), "GetInteractingPropAsComputer");
}

house::GamePropComputer_Base* PlayerControllerMarvek::GetInteractingPropAsComputer_Base() {
    return interactingAs<house::GamePropComputer_Base>(interactingGP.get(),
                                                       "GetInteractingPropAsComputer_Base");
}

GamePropBed* PlayerControllerMarvek::GetInteractingPropAsBed() {
    return interactingAs<GamePropBed>(interactingGP.get(), "GetInteractingPropAsBed");
}

GamePropEat* PlayerControllerMarvek::GetInteractingPropAsSnacks() {
    return interactingAs<GamePropEat>(interactingGP.get(), "GetInteractingPropAsSnacks");
}

house::NPCController* PlayerControllerMarvek::GetInteractingNPC() {
    return interactingAs<house::NPCController>(interactingGP.get(), "GetInteractingNPC");
}

GamePropRecreative* PlayerControllerMarvek::GetInteractingPropAsRecreativa() {
    return interactingAs<GamePropRecreative>(interactingGP.get(), "GetInteractingPropAsRecreativa");
}

// This and the five attach and detach methods below pass straight to the locomotion component and
// do nothing when the pawn has none.
void PlayerControllerMarvek::AttachPCPartsPre(house::GamePropComputer_Base* computer) {
    if (auto* locomotion = m_locomotionController.get()) locomotion->AttachPCPartsPre(computer);
}

void PlayerControllerMarvek::AttachPCPartsPost() {
    if (auto* locomotion = m_locomotionController.get()) locomotion->AttachPCPartsPost();
}

void PlayerControllerMarvek::DetachPCPartsPre() {
    if (auto* locomotion = m_locomotionController.get()) locomotion->DetachPCPartsPre();
}

void PlayerControllerMarvek::DetachPCPartsPost() {
    if (auto* locomotion = m_locomotionController.get()) locomotion->DetachPCPartsPost();
}

void PlayerControllerMarvek::AttachMobile() {
    if (auto* locomotion = m_locomotionController.get()) locomotion->AttachMobile();
}

void PlayerControllerMarvek::DetachMobile() {
    if (auto* locomotion = m_locomotionController.get()) locomotion->DetachMobile();
}

void PlayerControllerMarvek::WarpTo(engine::Transform* destiny) {
    auto* locomotion = m_locomotionController.get();
    // A null destination is dropped here, so the locomotion's WarpTo gets a real transform.
    if (!locomotion || !destiny) return;
    locomotion->WarpTo(destiny);
}

// Works on the current game mode's player, found through Current(), and does nothing when that is
// not a story player. SetTrigger and LookAtMe below do the same.
void PlayerControllerMarvek::SetTalkStyle(int playeranim) {
    PlayerControllerMarvek* current = Current();
    if (auto* locomotion = current ? current->Locomotion() : nullptr)
        locomotion->SetTalkStyle(playeranim);
}

void PlayerControllerMarvek::SetTrigger(const std::string& trigger) {
    PlayerControllerMarvek* current = Current();
    if (auto* locomotion = current ? current->Locomotion() : nullptr)
        locomotion->SetTrigger(trigger);
}

void PlayerControllerMarvek::LookAtMe(engine::Transform* destiny) {
    PlayerControllerMarvek* current = Current();
    if (auto* locomotion = current ? current->Locomotion() : nullptr)
        locomotion->LookAtMe(destiny, nullptr);
}

void PlayerControllerMarvek::OnNewDay(core::TimeNewDayEvent&) {
    // Only a flag, because the day can turn while the player is moving or a scene is loading.
    // Several days passing before it is resolved still give one screen.
    _hasToShowNewDayScreen = true;
}

// Meant to be called again until it succeeds: each early return leaves the flag set, and true
// comes only from the call that opens the screen.
bool PlayerControllerMarvek::ResolveNewDayScreen() {
    if (!_hasToShowNewDayScreen || !IsInState(StateIdle::Name)) return false;
    core::ScreenPort& curtainAndLoading = base::port<core::ScreenPort>();
    if (curtainAndLoading.LoadingIsOpen() || curtainAndLoading.CurtainIsOpen()) return false;
    core::ScreenService& screens = core::screens();
    // The new-day screen waits until the challenge popup has closed.
    if (screens.isOpen(ui::GUIType::ALERT_CHALLENGE)) return false;
    // Cleared before opening, so a call made while the screen opens cannot open it a second time.
    _hasToShowNewDayScreen = false;
    screens.open(ui::GUIType::NEW_DAY);
    return true;
}

}  // namespace story
