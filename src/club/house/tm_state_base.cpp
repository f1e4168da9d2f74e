/*
 * Hooks a member state to the clock and the animators on entry, and resets and unhooks it on exit.
 * The started flag is the switch in between: clock ticks reach UpdateValues only while it is set,
 * an arrival sets it and Reset clears it. Animator events add props to the member's
 * animationSpawnerPool and take them out again. The individual task methods count down on the row
 * from MyState and end by ordering the member to Idle. Init has to come first, as the work is
 * skipped without a member.
 */
#include "club/house/tm_state_base.h"

#include <cmath>
#include <memory>

#include "base/club/ceo_cookie_events.h"
#include "base/events/event_manager.h"
#include "base/house/staff_events.h"
#include "characters/animation/animation_events.h"
#include "club/game_mode_ceo_timer.h"
#include "club/house/ceo_team_member.h"
#include "club/house/member_body_ports.h"
#include "core/events/time_events.h"
#include "core/time/schedule_manager.h"
#include "data/club/member_state.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace house {

using core::GameMode_EventManager;

TMState_Base::TMState_Base() {
    Priority = 1;
}

TMState_Base::~TMState_Base() {
    unregisterHandlers();
}

void TMState_Base::Init(CEOTeamMember* member) {
    teamMember_ = member;
}

// OnTimeTick is virtual, so an override such as the one in TMState_Idle is reached from here.
// OnAnimatorEvent is not: a subclass with a method of that name adds a listener of its own, which
// runs beside this one.
void TMState_Base::registerHandlers() {
    core::GameMode_EventManager::AddListener<core::TimeTickEvent>(this, &TMState_Base::OnTimeTick);
    core::GameMode_EventManager::AddListener<AnimatorEvent>(this, &TMState_Base::OnAnimatorEvent);
}

void TMState_Base::unregisterHandlers() {
    core::GameMode_EventManager::RemoveListener<core::TimeTickEvent>(this,
                                                                     &TMState_Base::OnTimeTick);
    core::GameMode_EventManager::RemoveListener<AnimatorEvent>(this,
                                                               &TMState_Base::OnAnimatorEvent);
}

void TMState_Base::OnEnter() {
    hasArrived = false;
    registerHandlers();
}

void TMState_Base::OnEnterDirect() {
    // A virtual call: a subclass that overrides just OnEnter runs its own entry here, and started
    // is set afterwards.
    OnEnter();
    started = true;
}

void TMState_Base::OnArrive() {
    hasArrived = true;
    started = true;
}

void TMState_Base::OnExit() {
    // Runs the subclass's Reset. The listeners are removed outside the member check, so the state
    // unhooks itself even when its member is gone.
    Reset();
    if (CEOTeamMember* member = teamMember()) memberLocomotion().DisableBreaks(*member);
    unregisterHandlers();
}

void TMState_Base::Reset() {
    started = false;
}

void TMState_Base::ManageEvent(const core::BaseEventPtr& e) {
    if (dynamic_cast<const ReachedDestinationEvent*>(e.get())) OnArrive();
}

void TMState_Base::OnTimeTick(core::TimeTickEvent&) {
    if (started) UpdateValues();
}

void TMState_Base::MoveTowards(const engine::Vec3& position, const engine::Quat& rotation) {
    if (CEOTeamMember* member = teamMember()) member->MoveTo(position, rotation);
}

void TMState_Base::GoToIdleArea() {
    if (CEOTeamMember* member = teamMember())
        member->ManageEvent(
            std::make_shared<TMIdleQueueStateEvent>(std::make_shared<TMIdleEvent>()));
}

// ---------------------------------------------------------------- animator events

bool TMState_Base::isOwnAnimatorEvent(const AnimatorEvent& e) const {
    // Events can come from other members' animators, so the member found under the animator's
    // object is compared by id.
    CEOTeamMember* owner = teamMember();
    if (!owner || !e.animator) return false;
    auto* found = e.animator->gameObject().getComponentInChildren<CEOTeamMember>(true);
    return found && found->GetId() == owner->GetId();
}

void TMState_Base::OnAnimatorEvent(AnimatorEvent& e) {
    if (!teamMember()) {
        engine::Log::warning("Team member es null y aun así seguimos recibiendo animator events");
        unregisterHandlers();
        return;
    }
    if (!isOwnAnimatorEvent(e)) return;
    if (e.animatorEventType == AnimatorEvent::AnimatorEventType::ENTER &&
        e.listenerType == AnimationListenerType::AnimationListenerSpawner)
        spawnProps(e);
    else if (e.animatorEventType == AnimatorEvent::AnimatorEventType::EXIT &&
             e.listenerType == AnimationListenerType::AnimationListenerDespawner)
        despawnProps(e);
}

// The prefab name is the pool key, so a member holds one copy per prefab: a second ENTER before
// the EXIT adds nothing.
void TMState_Base::spawnProps(const AnimatorEvent& e) {
    CEOTeamMember& member = *teamMember();
    for (const SpawnPoint_Prop& prop : e.spawnPointProps) {
        if (prop.prefab.empty() || member.animationSpawnerPool.count(prop.prefab)) continue;
        if (prop.pawnAnchor == PawnPropAnchor::None) continue;
        engine::Transform* anchor = memberLocomotion().GetPropAnchor(member, prop.pawnAnchor);
        if (!anchor) continue;
        engine::GameObject* copy = engine::Runtime::get().instantiate(prop.prefab);
        if (!copy) continue;
        copy->transform().setParent(anchor, false);
        copy->transform().localPosition = engine::Vec3();
        member.animationSpawnerPool[prop.prefab] = FXSet(copy);
    }
}

void TMState_Base::despawnProps(const AnimatorEvent& e) {
    CEOTeamMember& member = *teamMember();
    for (const SpawnPoint_Prop& prop : e.spawnPointProps) {
        // An FX entry empties the whole pool, not just its own prefab; props later in the same
        // event then find nothing to remove.
        if (prop.pawnAnchor == PawnPropAnchor::FX) {
            memberLocomotion().DestroyFX(member);
            for (auto& [prefab, set] : member.animationSpawnerPool)
                set.DisableAll();
            member.animationSpawnerPool.clear();
            continue;
        }
        auto it = member.animationSpawnerPool.find(prop.prefab);
        if (prop.prefab.empty() || it == member.animationSpawnerPool.end()) continue;
        it->second.DisableAll();
        member.animationSpawnerPool.erase(it);
    }
}

// ---------------------------------------------------------------- individual task

void TMState_Base::ManageMoodValues() {
    // Counts down while both the remaining time and the special mood are above zero. With 10
    // minutes left and ticks of 4 the time goes 6, 2, -2, and the third tick heals. Without a
    // clock the time stands still.
    CEOTeamMember* member = teamMember();
    if (!member) return;
    auto state = member->MyState();
    if (!state || state->individual_remaining_time <= 0 || state->special_mood_value <= 0) return;
    float tickMinutes = 0;
    if (auto* clock = core::ScheduleManager::Instance.get())
        tickMinutes = clock->getCurrentTickTimeInMinutes();
    state->individual_remaining_time -= tickMinutes;
    if (state->individual_remaining_time <= 0) HealMoodValue();
}

// Takes the heal value off once and ends the task, even if some special mood is left. The result
// is cut to a whole number: 30.7 is stored as 30, and 0.6 becomes 0, which clears a mood other
// than Normal.
void TMState_Base::HealMoodValue() {
    CEOTeamMember* member = teamMember();
    if (!member) return;
    auto state = member->MyState();
    if (!state) return;
    state->special_mood_value =
        std::trunc(state->special_mood_value - state->individual_task_heal_value);
    if (state->special_mood_value <= 0 &&
        member->Mood_State() != DB::ClubMember::MoodState::Normal) {
        state->special_mood_value = 0;
        member->ClearMoodState(member->Mood_State());
    }
    FinishIndividualTask();
}

void TMState_Base::FinishIndividualTask() {
    CEOTeamMember* member = teamMember();
    if (!member) return;
    if (auto state = member->MyState()) {
        // Zero keeps ManageMoodValues from healing a second time. The row is cleared before the
        // idle order goes out, so its handlers already see no task.
        state->individual_remaining_time = 0;
        state->individual_task = "None";
    }
    GoToIdleArea();
    member->storedNextIndividualTask = club::CEOTimerTask::None;
    if (auto* timer = club::GameMode_CEOTimer::Get()) timer->RestoreIndividualTask(*member);
    core::GameMode_EventManager::TriggerEvent(
        club::CEOQueueCookieEvent(club::CEOCookieType::IndividualTaskEnd, member->idNPC, ""));
}

void TMState_Base::CheckReturnTime() {
    CEOTeamMember* member = teamMember();
    if (!started || !member) return;
    auto* clock = core::ScheduleManager::Instance.get();
    if (!clock || clock->GetTime() < member->ReturnTime()) return;
    setLocked(false);
    GoToIdleArea();
    if (auto* timer = club::GameMode_CEOTimer::Get()) timer->RestoreIndividualTask(*member);
}

// A state such as TMState_GetOut deactivates the member, so he is made active before the idle
// order reaches him.
void TMState_Base::StopTask() {
    setLocked(false);
    CEOTeamMember* member = teamMember();
    if (!member) return;
    member->gameObject().setActive(true);
    GoToIdleArea();
}

// Line-up index 3 on day 100 gives 103 % 5 + 1 = 4, then seat 5 on day 101 and seat 1 on day 102.
// A missing member or clock counts as 0.
int TMState_Base::SeatIndex() const {
    CEOTeamMember* member = teamMember();
    int lineup = member ? member->TeamMemberIndex() : 0;
    int day = 0;
    if (auto* clock = core::ScheduleManager::Instance.get()) day = clock->CurrentDate().dayOfYear();
    return (lineup + day) % 5 + 1;
}

}  // namespace house
