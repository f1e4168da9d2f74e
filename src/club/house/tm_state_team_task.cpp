/*
 * Carries out a team task for one member: seats him at the task's area and turns each clock tick
 * into team energy and points. InjectValues supplies the task row, OnEnter derives the per-tick
 * energy and the damage factor from it, and the start of the idle animation calls placeAtSeat.
 * While the state listens, speed and structure events refresh those values for OnTimeTick.
 * Placement and prop events share the saved prop and anchor, and the area kept in usedAreaBase
 * lets StopTeamTask restore its decoration.
 */
#include "club/house/tm_state_team_task.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/events/event_manager.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_team_member.h"
#include "club/house/member_events.h"
#include "club/house/member_task_ports.h"
#include "club/house/service_areas.h"
#include "club/house/task_areas.h"
#include "core/events/time_events.h"
#include "core/game_mode/game_mode_base.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/food_talents.h"
#include "data/catalogs/special_stories.h"
#include "data/club/balance.h"
#include "data/club/staff_bonus.h"
#include "data/club/staff_state.h"
#include "data/club/structures.h"
#include "data/club/team_tasks.h"
#include "data/house/house_structure_events.h"
#include "data/hub/dao.h"
#include "data/ports/club_house_port.h"
#include "data/ports/club_story_port.h"
#include "engine/core/log.h"

namespace house {

using core::GameMode_EventManager;
using Talent = DB::CCeo_List_Captain_TalentsDAO::CaptainTalentType;

namespace {

constexpr float kTaskTableMinutes = 300;

// The tutorial missions during which a tiring task uses a quarter of its energy.
constexpr const char* kQuarterEnergyMissions[] = {"TASK_SCOUTING",    "TASK_SCOUTING_2",
                                                  "TASK_SCOUTING_3",  "TASK_SCOUTING_4",
                                                  "TRAIN_2_PREVIOUS", "TASK_TRAIN_2"};

// The first mission in progress decides, so several at once still give 0.25, not a product.
float tutorialFactor() {
    for (const char* mission : kQuarterEnergyMissions)
        if (club::clubStoryPort().isInProgress(mission)) return 0.25f;
    return 1;
}

// Turns a percentage into a factor: an amount of 0 gives 1 and 100 gives 2.
float staffFactor(DB::CEOStaffBonus bonus) {
    return 1 + DB::CCeo_Staff_StateDAO::GetBonusAmount(bonus) / 100;
}

float talentFactor(Talent talent) {
    return DB::CCeo_List_Captain_TalentsDAO::TalentFactor(talent);
}

// A task without a current structure asks for the multiplier of id 0.
float structureMultiplier(const DB::CCeo_List_Team_Tasks& task) {
    auto structure = DB::CCeo_StructuresDAO::GetCurrentHouseStructureInfo(task);
    return DB::CCeo_StructuresDAO::GetStructureMultiplier(structure ? structure->id : 0);
}

float bonusPoints(const DB::CCeo_List_Team_TasksPtr& row) {
    return row ? row->bonus_points : 0;
}

}  // namespace

// A tick of 60 game minutes gives 60 / 300 = 0.2, so a table value of 50 yields 10 per tick.
// Without a clock the factor is 1, the whole table value.
float currentPerTickMultiplier() {
    auto* clock = core::ScheduleManager::Instance.get();
    return clock ? clock->getCurrentTickTimeInMinutes() / kTaskTableMinutes : 1;
}

// A penalty of 100 gives 0 and cancels whatever it multiplies, while an unbroken structure does
// not read the balance table.
float brokenMultiplierFor(bool broken) {
    if (!broken) return 1;
    return 1 - DB::DAO::Ceo_GameBalance->gb_structure_break_penalty.value() / 100;
}

TMState_TeamTask::~TMState_TeamTask() {
    unregisterTaskHandlers();
}

void TMState_TeamTask::Init(CEOTeamMember* member) {
    TMState_Base::Init(member);
    perTickMultiplier = currentPerTickMultiplier();
}

void TMState_TeamTask::InjectValues(const core::BaseEventPtr& e) {
    if (auto* order = dynamic_cast<const TMTeamTaskEvent*>(e.get())) teamTaskDB = order->teamTask;
}

void TMState_TeamTask::registerTaskHandlers() {
    core::GameMode_EventManager::AddListener<CEOStructureChangeStateEvent>(
        this, &TMState_TeamTask::onStructureChangeEvent);
    core::GameMode_EventManager::AddListener<core::GameSpeedChanged>(
        this, &TMState_TeamTask::onGameSpeedChangedEvent);
    core::GameMode_EventManager::AddListener<AnimatorEvent>(this,
                                                            &TMState_TeamTask::OnAnimatorEvent);
}

void TMState_TeamTask::unregisterTaskHandlers() {
    core::GameMode_EventManager::RemoveListener<CEOStructureChangeStateEvent>(
        this, &TMState_TeamTask::onStructureChangeEvent);
    core::GameMode_EventManager::RemoveListener<core::GameSpeedChanged>(
        this, &TMState_TeamTask::onGameSpeedChangedEvent);
    core::GameMode_EventManager::RemoveListener<AnimatorEvent>(this,
                                                               &TMState_TeamTask::OnAnimatorEvent);
}

void TMState_TeamTask::OnEnter() {
    TMState_Base::OnEnter();
    CEOTeamMember* member = teamMember();
    if (!member) return;
    setLocked(true);
    // Stored one lower than SeatIndex(), so 3 becomes 2; without a clock the former index stays.
    if (core::ScheduleManager::Instance.get()) animationPositionIndex = SeatIndex() - 1;
    // Forgets the area of an earlier task, so that a stop before the member is seated leaves its
    // decoration alone.
    usedAreaBase = nullptr;
    club::clubHousePort().DetachPCParts(*member);
    club::clubHousePort().DetachMobile(*member);
    if (teamTaskDB) {
        // Energy -30 with a factor of 0.2 gives -6 per tick; OnTimeTick uses the size of this
        // value to judge how much of a tick the team can afford.
        energyPerTick = teamTaskDB->energy * perTickMultiplier;
        // Read on entry because the structure event reports only changes that happen while the
        // state listens.
        brokenMultiplier =
            brokenMultiplierFor(DB::CCeo_StructuresDAO::IsStructureBroken(*teamTaskDB));
    }
    registerTaskHandlers();
}

void TMState_TeamTask::OnEnterDirect() {
    TMState_Base::OnEnter();
    started = true;
    setLocked(true);
    registerTaskHandlers();
}

void TMState_TeamTask::OnExit() {
    TMState_Base::OnExit();
    unregisterTaskHandlers();
    if (CEOTeamMember* member = teamMember()) {
        memberTaskPanel().refreshTeamMemberBanInjuryState(*member);
        memberTaskBody().Execute_DeleteInstanciatedObject(*member);
    }
}

void TMState_TeamTask::Reset() {
    setLocked(false);
    started = false;
}

void TMState_TeamTask::ManageEvent(const core::BaseEventPtr& e) {
    TMState_Base::ManageEvent(e);
    if (dynamic_cast<const TMStopTeamTaskEvent*>(e.get())) {
        StopTeamTask();
    } else if (auto* props = dynamic_cast<const TMTaskPropsEvent*>(e.get())) {
        CEOTeamMember* member = teamMember();
        if (!member) return;
        if (props->isInstantiateEvent)
            memberTaskBody().Execute_InstanciateObject(*member, task_pawnPropAnchor,
                                                       task_objectToInstanciate);
        else
            memberTaskBody().Execute_DeleteInstanciatedObject(*member);
    }
}

void TMState_TeamTask::StopTeamTask() {
    // The lock goes first, since a locked state refuses the idle area. This also happens without a
    // task, though the member is then not sent anywhere.
    setLocked(false);
    if (!teamTaskDB) return;
    if (usedAreaBase) usedAreaBase->ShowPasiveDecoration();
    CEOTeamMember* member = teamMember();
    if (!member) return;
    member->gameObject().setActive(true);
    GoToIdleArea();
}

void TMState_TeamTask::onStructureChangeEvent(CEOStructureChangeStateEvent& e) {
    // The first test keeps an event without a task from matching a state without one. Changes to
    // other tasks' structures are ignored.
    if (e.teamTask && e.teamTask == teamTaskDB) brokenMultiplier = brokenMultiplierFor(e.broken);
}

void TMState_TeamTask::onGameSpeedChangedEvent(core::GameSpeedChanged&) {
    perTickMultiplier = currentPerTickMultiplier();
    if (teamTaskDB) energyPerTick = teamTaskDB->energy * perTickMultiplier;
}

// ---------------------------------------------------------------- the tick

void TMState_TeamTask::OnTimeTick(core::TimeTickEvent&) {
    // Only the member's own values wait for started; the effect on the club below needs just a
    // task and a team.
    if (started) UpdateValues();
    if (!teamTaskDB) return;
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    if (!team) return;
    const DB::CCeo_List_Team_Tasks& task = *teamTaskDB;
    const std::string id = task.id.str();

    // The share of the tick the team can pay for, taken before its energy changes: 3 energy left
    // against -6 per tick gives 0.5. It scales the points, not the energy. The zero tests avoid a
    // division by zero.
    float availability = 1;
    if (task.energy != 0 && energyPerTick != 0)
        availability = std::min(1.0f, team->TeamEnergy() / std::fabs(energyPerTick));
    const float visitors =
        DB::CCeo_Special_Characters_Effects_StateDAO::GetTotalBonusMultiplierToTask(id);
    const float tutorial = tutorialFactor();
    const float tickEnergy = task.energy * perTickMultiplier;

    // This mission applies the plain tick energy in addition to the change below: for a task other
    // than rest, -6 per tick with all factors at 1 makes -12 in total.
    if (club::clubStoryPort().isInProgress("TASK_TRAIN_INICIATIVE"))
        team->setTeamEnergy(team->TeamEnergy() + tickEnergy);

    const float structure = structureMultiplier(task);
    // Rest scales with the structure and its damage, the visitors and the staff; other tasks only
    // with the captain talent and the tutorial factor, so -6 becomes -1.5 at 0.25 with a talent
    // factor of 1.
    if (id == "team_rest") {
        team->setTeamEnergy(team->TeamEnergy() +
                            tickEnergy * structure * brokenMultiplier * visitors *
                                staffFactor(DB::CEOStaffBonus::S4_Relax_Speed));
    } else {
        team->setTeamEnergy(team->TeamEnergy() +
                            tickEnergy * talentFactor(Talent::ENERGY_REDUCTION) * tutorial);
    }

    // a × perTick × bonus × M × T × broken × S × (1 + B/100): marketing, scouting, training.
    auto points = [&](const DB::CCeo_List_Team_TasksPtr& row, Talent talent,
                      DB::CEOStaffBonus bonus) {
        // With half the energy available, a factor of 0.2, 50 bonus points and the rest at 1, the
        // tick earns 0.5 * 0.2 * 50 = 5.
        return availability * perTickMultiplier * bonusPoints(row) * structure *
               talentFactor(talent) * brokenMultiplier * visitors * staffFactor(bonus);
    };
    auto& tasks = DB::DAO::Ceo_List_Team_Tasks;
    // Two staff bonuses apply here, one more than points() takes; they multiply, so factors of 1.2
    // and 1.1 give 1.32.
    if (id == "team_analisys") {
        team->increaseIniciative(bonusPoints(tasks->team_analisys.row()) * perTickMultiplier *
                                 availability * structure * talentFactor(Talent::INITIATIVE) *
                                 brokenMultiplier * visitors *
                                 staffFactor(DB::CEOStaffBonus::C2_Chemistry_Speed) *
                                 staffFactor(DB::CEOStaffBonus::S3_Chemisty_Speed));
    } else if (id == "team_marketing") {
        team->AddFollowersHype(
            points(tasks->team_marketing.row(), Talent::HYPE, DB::CEOStaffBonus::M1_Hype_Speed));
    } else if (id == "team_scouting") {
        team->increaseScoutingPoints(points(tasks->team_scouting.row(), Talent::SCOUTING,
                                            DB::CEOStaffBonus::C6_Scouting_Speed));
    } else if (id == "team_communication") {
        team->IncreaseTrainingPointsFromTask(points(tasks->team_communication.row(),
                                                    Talent::TRAINING,
                                                    DB::CEOStaffBonus::C4_Training_Speed));
    }

    if (CEOTeamMember* member = teamMember()) member->checkEnergyStates(task.energy);
}

// ---------------------------------------------------------------- placement

namespace {

// The result of a seat search. A null place means that no seat was found, even if area and
// animation are set.
struct Placement {
    GamePropAreaBase_CEO* area = nullptr;
    engine::Transform* place = nullptr;
    const char* animation = nullptr;
    int variant = 0;
    float breaks = 0;
    float breaksVariation = 0;
};

template <class Seat>
Placement placementAt(GamePropAreaBase_CEO* area, Seat* seat, const char* animation) {
    Placement p;
    p.area = area;
    p.animation = animation;
    if (!seat) return p;
    p.place = &seat->transform();
    p.variant = static_cast<int>(seat->actionTrigger);
    p.breaks = seat->timeBetweenBreaks;
    p.breaksVariation = seat->timeBetweenBreaks_Variation;
    return p;
}

// Must match the branches in placeAtSeat: an id missing here is rejected as an error, and one
// without a branch there ends with no seat.
bool hasSeat(const std::string& id) {
    for (const char* seated : {"team_marketing", "team_analisys", "team_rest", "team_scouting",
                               "team_communication", "team_eat", "team_sleep"})
        if (id == seated) return true;
    return false;
}

}  // namespace

// Not limited to the first idle: a later return to it while the state listens seats him again.
void TMState_TeamTask::OnAnimatorEvent(AnimatorEvent& e) {
    if (e.animatorEventType != AnimatorEvent::AnimatorEventType::ENTER ||
        e.listenerType != AnimationListenerType::AnimationListenerIdle)
        return;
    if (!teamMember() || !isOwnAnimatorEvent(e)) return;
    placeAtSeat();
}

// Needs a team member, which OnAnimatorEvent has checked. Here started goes back to false only for
// an unknown task; a missing game mode, area or seat leaves it true.
void TMState_TeamTask::placeAtSeat() {
    CEOTeamMember& member = *teamMember();
    started = true;
    memberTaskBody().ResetAllTriggers(member);
    const std::string id = teamTaskDB ? teamTaskDB->id.str() : std::string();
    club::GameMode_CEO* mode = core::GMCEO::Get();
    const int index = animationPositionIndex;

    // Keeps the seat's hand prop (none for a seat without one) and hook for the prop events.
    auto keepProp = [this](const auto* seat) {
        if (!seat) return;
        if constexpr (requires { seat->prefabToInstantiate; })
            task_objectToInstanciate = seat->prefabToInstantiate;
        else
            task_objectToInstanciate.clear();
        task_pawnPropAnchor = seat->pawnAnchor;
    };
    auto atSeat = [&](auto* area, const char* animation) {
        auto* seat = area ? area->GetSeat(index) : nullptr;
        keepProp(seat);
        return placementAt(area, seat, animation);
    };

    if (!hasSeat(id)) {
        engine::Log::error("SHIT TASK -> " + id);
        started = false;
        return;
    }
    if (!mode) {
        engine::Log::warning("TeamTask: no club game mode to seat " + id);
        return;
    }
    Placement p;
    if (id == "team_marketing") {
        p = atSeat(mode->GetHypeArea(), "TMTask_Marketing");
    } else if (id == "team_analisys") {
        p = atSeat(mode->GetIniciativeArea(), "TMTask_Iniciative");
    } else if (id == "team_rest") {
        p = atSeat(mode->GetRestArea(), "TMTask_Rest");
    } else if (id == "team_scouting") {
        p = atSeat(mode->GetScoutingArea(), "TMTask_Scouting");
    } else if (id == "team_communication") {
        p = atSeat(mode->GetTrainingArea(), "TMTask_Train");
    } else if (id == "team_eat") {
        auto* area = mode->GetEatArea();
        auto* seat = area ? area->GetStartPosition(index) : nullptr;
        keepProp(seat);
        p = placementAt(area, seat, "TMTask_NightEat");
        // The only branch that switches decoration on; StopTeamTask switches it back through
        // usedAreaBase.
        if (area) area->ShowActiveDecoration();
    } else if (id == "team_sleep") {
        auto* area = mode->GetSleepArea();
        p = placementAt(area, area ? area->GetBed(index) : nullptr, "TMTask_NightSleep");
    }

    // Stored before the seat check, so a stop can reset the area even when no seat was found.
    usedAreaBase = p.area;
    if (!p.place) {
        engine::Log::warning("TeamTask: no seat for " + id + " at index " + std::to_string(index));
        return;
    }
    memberTaskBody().PlayTaskAnimation(member, p.animation, p.variant);
    member.WarpTo(p.place);
    memberTaskBody().SetCEOBreaks(member, p.breaks, p.breaksVariation);
}

}  // namespace house
