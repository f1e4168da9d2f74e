/*
 * Runs a staff member's life cycle: Init binds the database rows, builds the state machine,
 * subscribes to the bus and restores the save. From then on orders go through ManageEvent, which
 * may change the state, passes the event to the current state and calls StoreSave. Animator events
 * also trigger a save, and a loaded scene sends a staff member who is not busy back to work. The
 * transform row carries state name, placement and return time, and an empty state name in it marks
 * someone never saved.
 */
#include "club/house/ceo_staff_member.h"

#include <memory>
#include <string>

#include "base/events/event_manager.h"
#include "characters/animation/animation_events.h"
#include "club/house/house_menus.h"
#include "club/house/plain_props.h"
#include "club/house/staff_ports.h"
#include "club/house/staff_speech_event.h"
#include "club/house/staff_state_goto.h"
#include "club/house/staff_state_idle.h"
#include "club/house/staff_state_out_from_home.h"
#include "club/house/staff_state_speech.h"
#include "club/house/staff_state_team_sleep.h"
#include "club/house/staff_state_working_idle.h"
#include "club/house/team_task_events.h"
#include "core/scene/scene_loaded_event.h"
#include "core/time/schedule_manager.h"
#include "data/characters/character_bio.h"
#include "data/club/balance.h"
#include "data/club/member_transform.h"
#include "data/club/staff_state.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/world/animator.h"

namespace house {

using club::CEOStaffType;
using core::GameMode_EventManager;

// The list is built on the first call and shared afterwards. Its order has to follow the one in
// InitStates.
const std::vector<std::string>& CEOStaffMember::StateNames() {
    static const std::vector<std::string> names = {
        SMState_Idle::Name,   SMState_WorkingIdle::Name, SMState_GoTo::Name,
        SMState_Speech::Name, SMState_TeamSleep::Name,   SMState_OutFromHome::Name};
    return names;
}

CEOStaffMember::~CEOStaffMember() {
    unregisterHandlers();
}

void CEOStaffMember::onDestroy() {
    unregisterHandlers();
}

// The bus holds this object's address, so both listeners must be gone before the object dies.
// Destructor and onDestroy both call this; listening_ lets only the first call do the work.
void CEOStaffMember::unregisterHandlers() {
    if (!listening_) return;
    core::GameMode_EventManager::RemoveListener<AnimatorEvent>(this,
                                                               &CEOStaffMember::OnAnimatorEvent);
    core::GameMode_EventManager::RemoveListener<core::SceneLoadedEvent>(
        this, &CEOStaffMember::OnSceneLoadedEvent);
    listening_ = false;
}

// ---------------------------------------------------------------- construction

void CEOStaffMember::Init(int idStaffBio) {
    // Kept apart from the bio because GetId falls back on it when no bio row exists.
    idNPC = idStaffBio;
    npcBio = DB::DAO::Character_Bio->getByid(idStaffBio);

    transformSaveState = DB::DAO::Ceo_My_TeamMember_Transform->getByid(idStaffBio);
    // A new row has an empty state name, which later makes RestoreSave place the staff member at
    // the work table.
    if (!transformSaveState) {
        transformSaveState = std::make_shared<DB::CCeo_My_TeamMember_Transform>();
        transformSaveState->id = idStaffBio;
        DB::DAO::Ceo_My_TeamMember_Transform->save(transformSaveState, false);
    }

    // An unreadable type text becomes None, which has no work table. Without a row, Salary and
    // Quality give 0.
    staffData = DB::DAO::Ceo_Staff_State->getByid_staff(idStaffBio);
    if (staffData)
        staffType =
            parseEnum<CEOStaffType>(staffData->type.str(), true).value_or(CEOStaffType::None);
    else
        engine::Log::warning("CEOStaffMember without staff row: " + std::to_string(idStaffBio));
    giveStaffMenu(contextMenuBuilder.get(), staffType);

    // A repeated Init would otherwise subscribe the same object twice.
    unregisterHandlers();
    m_stateMachine = std::make_unique<core::HStateMachine>(
        core::HStateMachine::MachineType::STAFF_MEMBER, idStaffBio);
    // The states must be in the machine before Idle is set and before RestoreSave looks up the
    // saved one by name.
    InitStates();
    core::GameMode_EventManager::AddListener<AnimatorEvent>(this, &CEOStaffMember::OnAnimatorEvent);
    listening_ = true;
    m_stateMachine->SetInitialState(SMState_Idle::Name);
    RestoreSave();
    if (engine::Animator* body = Animator())
        body->speed = DB::DAO::Ceo_GameBalance->gb_avatar_speed.value();
    core::GameMode_EventManager::AddListener<core::SceneLoadedEvent>(
        this, &CEOStaffMember::OnSceneLoadedEvent);
}

void CEOStaffMember::InitStates() {
    std::unique_ptr<SMState_Base> states[] = {
        std::make_unique<SMState_Idle>(),      std::make_unique<SMState_WorkingIdle>(),
        std::make_unique<SMState_GoTo>(),      std::make_unique<SMState_Speech>(),
        std::make_unique<SMState_TeamSleep>(), std::make_unique<SMState_OutFromHome>()};
    for (auto& state : states) {
        // Has to come before the move, which hands the state to the machine and leaves this
        // pointer empty.
        state->Init(this);
        m_stateMachine->AddState(std::move(state));
    }
}

SMState_Base* CEOStaffMember::GetState(const std::string& stateName) const {
    if (!m_stateMachine) return nullptr;
    return dynamic_cast<SMState_Base*>(m_stateMachine->GetState(stateName));
}

std::string CEOStaffMember::GetCurrentStateName() const {
    if (!m_stateMachine || !m_stateMachine->GetCurrentState()) return {};
    return m_stateMachine->currentStateName();
}

// ---------------------------------------------------------------- persistence

void CEOStaffMember::StoreSave() {
    // Does nothing before Init or while the machine has no current state, so an earlier save is
    // not overwritten with a blank one. Only the row object is filled in here.
    if (!transformSaveState || !m_stateMachine) return;
    auto* state = dynamic_cast<SMState_Base*>(m_stateMachine->GetCurrentState());
    if (!state) return;
    transformSaveState->StateMachine = state->GetName();
    transformSaveState->SetPlacement(transform());
}

void CEOStaffMember::RestoreSave() {
    if (!transformSaveState || !m_stateMachine) return;
    const std::string saved = transformSaveState->StateMachine.str();
    if (!saved.empty()) {
        // A name the machine does not know leaves the staff member in Idle.
        if (SMState_Base* state = GetState(saved))
            m_stateMachine->LoadStateDirect(state, saved);
        else
            engine::Log::warning("CEOStaffMember unknown saved state: " + saved);
    }

    // Tests the saved text, not whether its state was found: an unknown name leaves Idle but still
    // restores the saved position.
    if (saved.empty()) {
        GamePropTable_Base* table = GetMyTable();
        if (engine::GameObject* start = table ? table->StartAction.get() : nullptr)
            WarpTo(&start->transform());
    } else if (auto position = transformSaveState->GetPosition()) {
        transform().setPosition(*position);
    }
    // Applies in both cases, so a saved rotation replaces the one left by the warp to the table.
    if (!transformSaveState->Rotation.str().empty())
        if (auto rotation = transformSaveState->GetRotation()) transform().setRotation(*rotation);
}

void CEOStaffMember::OnAnimatorEvent(AnimatorEvent& e) {
    if (!m_stateMachine || !m_stateMachine->GetCurrentState() || !e.animator) return;
    // The bus delivers the events of other characters' animators too; comparing ids limits the
    // save to this staff member's own.
    auto* found = e.animator->gameObject().getComponentInChildren<CEOStaffMember>(true);
    if (found && found->GetId() == GetId()) StoreSave();
}

void CEOStaffMember::OnSceneLoadedEvent(core::SceneLoadedEvent&) {
    // The working-idle order is forced, so without this test a scene load would tear a staff
    // member out of a talk or an absence.
    if (!IsBusy()) ManageEvent(std::make_shared<TMStaffWorkingIdleEvent>());
}

// ---------------------------------------------------------------- identity and values

int CEOStaffMember::GetId() const {
    if (!npcBio) {
        engine::Log::warning("CEOStaffMember npcBio WAS NULL!");
        return idNPC;
    }
    return npcBio->id.get();
}

float CEOStaffMember::Salary() const {
    return staffData ? staffData->salary : 0.f;
}

float CEOStaffMember::Quality() const {
    return staffData ? staffData->quality : 0.f;
}

void CEOStaffMember::StartStaffSpeech(CEOTeamMember* who) {
    // The stop order has no route to another state, so it reaches the state being left. Sent after
    // the speech order it would reach the Speech state instead.
    ManageEvent(std::make_shared<TMStopTeamTaskEvent>());
    ManageEvent(std::make_shared<SMSpeechEvent>(who));
}

void CEOStaffMember::EndStaffSpeech() {
    // StartStaffSpeech does not set the busy flag itself; unless setBusy was called in between,
    // this returns at once. Clearing the flag first also makes a second call harmless.
    if (!IsBusy()) return;
    removeBusy();
    ManageEvent(std::make_shared<TMStopTeamTaskEvent>());
    ManageEvent(std::make_shared<TMStaffWorkingIdleEvent>());
}

// Gives the moment of return, not a length of time, although the setter takes a length.
float CEOStaffMember::getDurationOutFromHome() const {
    return transformSaveState ? transformSaveState->ReturnTime : 0.f;
}

void CEOStaffMember::setDurationOutFromHome(float duration) {
    if (!transformSaveState) return;
    float now = 0;
    if (auto* clock = core::ScheduleManager::Instance.get()) now = clock->GetTime();
    // At time 12.5 a duration of 0.25 stores 12.75. Without a clock the time counts as 0 and the
    // duration itself is stored.
    transformSaveState->ReturnTime = now + duration;
}

// Searches the scene on each call and keeps no pointer, so a table from an earlier scene is never
// returned. Callers must handle null.
GamePropTable_Base* CEOStaffMember::GetMyTable() const {
    const engine::Runtime& runtime = engine::Runtime::get();
    switch (staffType) {
        case CEOStaffType::Coach:
            return runtime.findObjectOfType<GamePropCoachTable_CEO>();
        case CEOStaffType::Marketing:
            return runtime.findObjectOfType<GamePropMarquetingTable_CEO>();
        case CEOStaffType::Shrink:
            return runtime.findObjectOfType<GamePropPsicologistTable_CEO>();
        case CEOStaffType::CEO:
            return runtime.findObjectOfType<GamePropDirectorTable_CEO>();
        default:
            return nullptr;
    }
}

// This and the three methods below hand the work to the staffBody port, passing the staff member
// along, so no prop state is held here.
void CEOStaffMember::AttachPCParts(GamePropComputer_Base& computer) {
    staffBody().AttachPCParts(*this, computer);
}

void CEOStaffMember::DetachPCParts() {
    staffBody().DetachPCParts(*this);
}

void CEOStaffMember::AttachMobile() {
    staffBody().AttachMobile(*this);
}

void CEOStaffMember::DetachMobile() {
    staffBody().DetachMobile(*this);
}

}  // namespace house
