/*
 * Sets up a team member from his stored rows, runs him through a machine of named states, and
 * keeps his state and placement in a row so that a later session can resume them. Init must run
 * first: it binds the rows, adds the states, starts in Idle and lets RestoreSave replace that with
 * the saved state. From then on, animator events lead to StoreSave, which writes the fields
 * RestoreSave reads. A state that was loaded directly may still owe its normal entry, which
 * CompleteEnterState runs once. The rest reads and writes the gamer record, with zero or no effect
 * when that record is absent.
 */
#include "club/house/ceo_team_member.h"

#include <memory>
#include <string>

#include "base/events/event_manager.h"
#include "base/house/house_types.h"
#include "characters/animation/animation_events.h"
#include "club/house/house_view_port.h"
#include "club/house/member_animator_controllers.h"
#include "club/house/member_body_ports.h"
#include "club/house/member_events.h"
#include "club/house/member_state_factory.h"
#include "core/scene/scene_loaded_event.h"
#include "data/catalogs/gamer_data.h"
#include "data/characters/character_bio.h"
#include "data/club/balance.h"
#include "data/club/member_transform.h"
#include "data/club/team_tasks.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "data/ports/character_parts_port.h"
#include "engine/core/log.h"
#include "engine/world/animator.h"
#include "match/ceo_game_info.h"

namespace house {

using core::GameMode_EventManager;

namespace {

// These spellings must match the entries in StateNames, because they are used to look states up
// and are compared with the name held in the saved row.
constexpr const char* kIdle = "Idle";
constexpr const char* kRelax = "Relax";
constexpr const char* kStaffSpeech = "StaffSpeech";

// Gives an empty string for text that is only whitespace. For " ab " first is 1 and last is 2, so
// substr(1, 2) returns "ab".
std::string trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

const std::vector<std::string>& CEOTeamMember::StateNames() {
    // Each name serves three times: makeMemberState builds the state from it, GetState finds the
    // state by it, and StoreSave writes the current state's name into the row. Changing a spelling
    // therefore breaks existing saves: RestoreSave would find no state for the old name and leave
    // the member in Idle, though still at his saved position.
    static const std::vector<std::string> names = {"Idle",
                                                   "GoTo",
                                                   "Sleep",
                                                   "FreeDay",
                                                   "Relax",
                                                   "TeamTask",
                                                   "SpecialMoodDisobeing",
                                                   "Discussion",
                                                   "OfficeMeeting",
                                                   "TeamSleep",
                                                   "TeamPlayMatch",
                                                   "TeamTrain",
                                                   "TeamEvent",
                                                   "StaffSpeech",
                                                   "OutFromHome",
                                                   "Sofa",
                                                   "GetOut"};
    return names;
}

CEOTeamMember::~CEOTeamMember() {
    unregisterHandlers();
}

void CEOTeamMember::onDestroy() {
    unregisterHandlers();
}

// Both onDestroy and the destructor come here, in whichever order teardown takes. The flag turns
// the second call into a no-op, and removing both listeners keeps the event manager from calling a
// member that no longer exists.
void CEOTeamMember::unregisterHandlers() {
    if (!listening_) return;
    core::GameMode_EventManager::RemoveListener<AnimatorEvent>(this,
                                                               &CEOTeamMember::OnAnimatorEvent);
    core::GameMode_EventManager::RemoveListener<core::SceneLoadedEvent>(
        this, &CEOTeamMember::OnSceneLoadedEvent);
    listening_ = false;
}

// ---------------------------------------------------------------- construction

void CEOTeamMember::Init(int idGamer) {
    idNPC = idGamer;
    npcBio = DB::DAO::Character_Bio->getByid(idGamer);
    GamerDataCEO = DB::DAO::Gamer_Data_Ceo->getByid(idGamer);
    // A missing record is only logged and setup goes on. The skill getters then return 0, the
    // setters do nothing and the mood reads as Normal.
    if (GamerDataCEO)
        GamerDataCEO->progression_known = true;
    else
        engine::Log::warning("CEOTeamMember without gamer record: " + std::to_string(idGamer));
    teamRel = DB::DAO::kyn_team_member->getByid_gamer(idGamer);

    transformSaveState = DB::DAO::Ceo_My_TeamMember_Transform->getByid(idGamer);
    // A gamer without a placement row gets one under his own id, so that RestoreSave and
    // StoreSave, which both give up on a null row, have something to work with.
    if (!transformSaveState) {
        transformSaveState = std::make_shared<DB::CCeo_My_TeamMember_Transform>();
        transformSaveState->id = idGamer;
        DB::DAO::Ceo_My_TeamMember_Transform->save(transformSaveState, false);
    }

    m_stateMachine = std::make_unique<core::HStateMachine>(
        core::HStateMachine::MachineType::TEAM_MEMBER, idGamer);
    // The states have to be in the machine before Idle is chosen by name, and Idle has to be set
    // before RestoreSave, which leaves it in place when the row names no known state.
    InitStates();
    core::GameMode_EventManager::AddListener<AnimatorEvent>(this, &CEOTeamMember::OnAnimatorEvent);
    listening_ = true;
    m_stateMachine->SetInitialState(kIdle);
    RestoreSave();
    if (engine::Animator* body = Animator())
        body->speed = DB::DAO::Ceo_GameBalance->gb_avatar_speed.value();
    core::GameMode_EventManager::AddListener<core::SceneLoadedEvent>(
        this, &CEOTeamMember::OnSceneLoadedEvent);

    // A member who was Sick or Sad when saved starts recovered: the value behind the mood goes to
    // 50 and the mood returns to Normal. The record holds one mood at a time, so at most one of
    // these two blocks applies.
    if (Mood_State() == MoodState::Sick) {
        setHealth(50);
        ClearMoodState(MoodState::Sick);
    }
    if (Mood_State() == MoodState::Sad) {
        setMood(50);
        ClearMoodState(MoodState::Sad);
    }
    // Runs after the recovery above, so that no bubble is raised for a Sick or Sad mood that has
    // just been cleared.
    InitStatusInfos();
}

void CEOTeamMember::InitStates() {
    for (const std::string& name : StateNames()) {
        auto state = makeMemberState(name);
        // The state receives its member before the machine takes ownership; after the move this
        // pointer is empty.
        state->Init(this);
        m_stateMachine->AddState(std::move(state));
    }
}

// Null when the machine does not exist yet, when the name is unknown, or when the state found is
// not a member state.
TMState_Base* CEOTeamMember::GetState(const std::string& name) const {
    if (!m_stateMachine) return nullptr;
    return dynamic_cast<TMState_Base*>(m_stateMachine->GetState(name));
}

std::string CEOTeamMember::GetCurrentStateName() const {
    if (!m_stateMachine || !m_stateMachine->GetCurrentState()) return {};
    return m_stateMachine->currentStateName();
}

void CEOTeamMember::GoToIdleArea() {
    if (!m_stateMachine) return;
    if (auto* state = dynamic_cast<TMState_Base*>(m_stateMachine->GetCurrentState()))
        state->GoToIdleArea();
}

// ---------------------------------------------------------------- persistence

void CEOTeamMember::RestoreSave() {
    if (!transformSaveState || !m_stateMachine) return;
    const std::string saved = transformSaveState->StateMachine.str();
    // An empty or unknown name gives null here, so no state is loaded and the machine stays where
    // Init put it.
    if (TMState_Base* state = saved.empty() ? nullptr : GetState(saved)) {
        // StaffSpeech and Relax need an event that says which kind they are. Both kinds share the
        // StaffSpeechType column, so the number has a meaning only together with the saved state
        // name.
        if (saved == kStaffSpeech) {
            auto type = static_cast<club::CEOStaffType>(transformSaveState->StaffSpeechType);
            m_stateMachine->LoadStateDirect(state, saved,
                                            std::make_shared<TMStaffSpeechEvent>(type));
            // Loading directly skips the normal entry, so the flag records that CompleteEnterState
            // still has to run it.
            needsToCompleteEnterState = true;
        } else if (saved == kRelax) {
            auto relax = std::make_shared<TMRelaxEvent>();
            // The relax event carries its kind as text, so the stored number is turned back into
            // the enum's name.
            relax->substate =
                enumName(static_cast<CEOMemberRelaxType>(transformSaveState->StaffSpeechType));
            engine::Log::info("Empezando por aqui " + relax->substate);
            m_stateMachine->LoadStateDirect(state, saved, relax);
            needsToCompleteEnterState = true;
        } else {
            m_stateMachine->LoadStateDirect(state, saved);
        }
    }

    // An empty state name means the member was never saved, so he gets a free spawn point.
    // Otherwise he returns to the stored position, and stays where he is if the row yields none.
    if (saved.empty()) {
        if (engine::Transform* point = memberSpawner().GetFreeNPCSpawnPoint(*this, true))
            WarpTo(point);
    } else if (auto position = transformSaveState->GetPosition()) {
        transform().setPosition(*position);
    }
    if (!transformSaveState->Rotation.str().empty())
        if (auto rotation = transformSaveState->GetRotation()) transform().setRotation(*rotation);
}

// Updates the row object in place; no DAO save is called here. It also does nothing while the
// current state is not a member state, which keeps the last good values.
void CEOTeamMember::StoreSave() {
    if (!transformSaveState || !m_stateMachine) return;
    auto* state = dynamic_cast<TMState_Base*>(m_stateMachine->GetCurrentState());
    if (!state) return;
    const std::string name = state->GetName();
    transformSaveState->StateMachine = name;
    transformSaveState->SetPlacement(transform());
    // Other states leave StaffSpeechType as it was. The old number does no harm, since RestoreSave
    // reads it only for these two states.
    if (name == kStaffSpeech || name == kRelax)
        if (auto subType = state->SavedSubType()) transformSaveState->StaffSpeechType = *subType;
}

void CEOTeamMember::CompleteEnterState() {
    if (!needsToCompleteEnterState || !m_stateMachine) return;
    // Cleared before OnEnter, so that a repeated call, even one made during the entry, cannot
    // enter the state twice.
    needsToCompleteEnterState = false;
    if (auto* state = m_stateMachine->GetCurrentState()) state->OnEnter();
}

void CEOTeamMember::OnAnimatorEvent(AnimatorEvent& e) {
    if (!m_stateMachine || !m_stateMachine->GetCurrentState() || !e.animator) return;
    // Animator events reach all listening members, so the owner of the animator is looked up and
    // compared by id; only that member saves.
    auto* found = e.animator->gameObject().getComponentInChildren<CEOTeamMember>(true);
    if (found && found->GetId() == GetId()) StoreSave();
}

// Each scene load sends the member the team's rest task through ManageEvent, the same path as
// other task events.
void CEOTeamMember::OnSceneLoadedEvent(core::SceneLoadedEvent&) {
    ManageEvent(std::make_shared<TMTeamTaskEvent>(DB::DAO::Ceo_List_Team_Tasks->team_rest.row()));
}

void CEOTeamMember::Customize() {
    CharacterPartsPort& parts = characterPartsPort();
    if (parts.hasLooksBuilder(*this)) {
        parts.dressCharacter(*this, GetId());
        if (GamerDataCEO)
            gameObject().setName("NPC_TeamMember_" +
                                 trimmed(DB::CGamer_Data_CeoDAO::GetName(*GamerDataCEO)));
    }
    // Dressing can change the character's renderers, so the outline is refreshed only afterwards.
    if (view::OutlineObject* own = outline.get()) houseViewPort().RefreshRenderers(*own);
    if (engine::Animator* body = Animator())
        body->setController(engine::AnimatorController::load(
            npcBio && npcBio->sex == 2 ? kMemberControllerFemale : kMemberController));
}

// ---------------------------------------------------------------- identity

int CEOTeamMember::GetId() const {
    if (!npcBio) {
        engine::Log::error("CEOTeamMember npcBio WAS NULL!");
        return idNPC;
    }
    return npcBio->id.get();
}

int CEOTeamMember::LineupPosition() const {
    return GamerDataCEO ? GamerDataCEO->current_position : 0;
}

int CEOTeamMember::NaturalPosition() const {
    return GamerDataCEO ? GamerDataCEO->natural_position : 0;
}

bool CEOTeamMember::IsCaptain() const {
    // The match is exact and case-sensitive, and a member without a relation row is not captain.
    return teamRel && teamRel->role.str() == "CAPTAIN";
}

float CEOTeamMember::Skill1() const {
    return GamerDataCEO ? GamerDataCEO->Skill1 : 0;
}
float CEOTeamMember::Skill2() const {
    return GamerDataCEO ? GamerDataCEO->Skill2 : 0;
}
float CEOTeamMember::Skill3() const {
    return GamerDataCEO ? GamerDataCEO->Skill3 : 0;
}
float CEOTeamMember::Skill4() const {
    return GamerDataCEO ? GamerDataCEO->Skill4 : 0;
}
// Skills 7 and 8 are stored as Conflict and Ambition. Ambition also shifts the mood thresholds
// through CalculeAmountLimit, so setSkill8 changes how soon the member falls Sick, Sad or Tired.
float CEOTeamMember::Skill7() const {
    return GamerDataCEO ? GamerDataCEO->Conflict : 0;
}
float CEOTeamMember::Skill8() const {
    return GamerDataCEO ? GamerDataCEO->Ambition : 0;
}
void CEOTeamMember::setSkill1(float value) {
    if (GamerDataCEO) GamerDataCEO->Skill1 = value;
}
void CEOTeamMember::setSkill2(float value) {
    if (GamerDataCEO) GamerDataCEO->Skill2 = value;
}
void CEOTeamMember::setSkill3(float value) {
    if (GamerDataCEO) GamerDataCEO->Skill3 = value;
}
void CEOTeamMember::setSkill4(float value) {
    if (GamerDataCEO) GamerDataCEO->Skill4 = value;
}
void CEOTeamMember::setSkill7(float value) {
    if (GamerDataCEO) GamerDataCEO->Conflict = value;
}
void CEOTeamMember::setSkill8(float value) {
    if (GamerDataCEO) GamerDataCEO->Ambition = value;
}

int CEOTeamMember::Average() const {
    // The cast drops the fraction rather than rounding: 74.9 becomes 74.
    return static_cast<int>(DB::CGamer_Data_CeoDAO::getGamerSkillAvg(GamerDataCEO, true));
}

std::string CEOTeamMember::GetPositionName(int position) {
    return match::CEOGameInfo::GetPositionName(position, false);
}

base::TSResourceEntry CEOTeamMember::GetPositionSprite(int position) {
    return match::CEOGameInfo::GetPositionSprite(position);
}

}  // namespace house
