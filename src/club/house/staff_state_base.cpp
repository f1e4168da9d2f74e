/*
 * Gives the staff states their shared mechanics: entry and exit flags, arrival, the animator
 * subscription and access to the character's body. Init has to bind the owner before a state is
 * entered, since without one the body helpers do nothing. Animator events come in through
 * OnAnimatorEvent, whoever raised them, and only the owner's go on to the state's override.
 */
#include "club/house/staff_state_base.h"

#include <memory>

#include "base/events/event_manager.h"
#include "base/house/staff_events.h"
#include "club/house/ceo_staff_member.h"
#include "club/house/member_body_ports.h"
#include "core/localization/locale_manager.h"
#include "core/time/schedule_manager.h"
#include "engine/world/animator.h"

namespace house {

using core::GameMode_EventManager;

SMState_Base::SMState_Base() {
    Priority = 1;
}

SMState_Base::~SMState_Base() {
    // The subscription was made with this object's address, so it has to end before the object
    // does.
    stopListeningToAnimator();
}

void SMState_Base::Init(CEOStaffMember* staff) {
    staffMember_ = staff;
}

void SMState_Base::OnEnter() {
    hasArrived = false;
}

void SMState_Base::OnEnterDirect() {
    hasArrived = false;
    started = true;
}

void SMState_Base::OnArrive() {
    hasArrived = true;
    started = true;
}

void SMState_Base::OnExit() {
    // Reset is virtual, so a state that overrides it decides what leaving clears: Idle's version
    // leaves the lock and the start flag as they are.
    Reset();
    if (CEOStaffMember* staff = staffMember()) memberLocomotion().DisableBreaks(*staff);
}

void SMState_Base::Reset() {
    started = false;
    setLocked(false);
}

void SMState_Base::ManageEvent(const core::BaseEventPtr& e) {
    // A null event fails the cast and is ignored. OnArrive is virtual, so the end of a walk runs
    // the derived state's own arrival.
    if (dynamic_cast<const ReachedDestinationEvent*>(e.get())) OnArrive();
}

void SMState_Base::MoveTowards(const engine::Vec3& position, const engine::Quat& rotation) {
    if (CEOStaffMember* staff = staffMember()) staff->MoveTo(position, rotation);
}

void SMState_Base::GoToIdleArea() {
    // The idle order travels inside a queue event: Idle keeps it as pending and gives it to the
    // staff member once the idle animation begins.
    if (CEOStaffMember* staff = staffMember())
        staff->ManageEvent(
            std::make_shared<TMIdleQueueStateEvent>(std::make_shared<TMIdleEvent>()));
}

void SMState_Base::StopTeamTask() {
    setLocked(false);
    GoToIdleArea();
}

// ---------------------------------------------------------------- animator events

void SMState_Base::listenToAnimator() {
    // A second call adds no second subscription, so one removal is enough to undo it.
    if (listening_) return;
    core::GameMode_EventManager::AddListener<AnimatorEvent>(this, &SMState_Base::OnAnimatorEvent);
    listening_ = true;
}

void SMState_Base::stopListeningToAnimator() {
    if (!listening_) return;
    core::GameMode_EventManager::RemoveListener<AnimatorEvent>(this,
                                                               &SMState_Base::OnAnimatorEvent);
    listening_ = false;
}

// Several states can hear the same event, so the character found under the animator is matched by
// id: for an owner with id 3, an animator whose character has id 7 is ignored.
bool SMState_Base::isOwnAnimatorEvent(const AnimatorEvent& e) const {
    CEOStaffMember* owner = staffMember();
    if (!owner || !e.animator) return false;
    auto* found = e.animator->gameObject().getComponentInChildren<CEOStaffMember>(true);
    return found && found->GetId() == owner->GetId();
}

void SMState_Base::OnAnimatorEvent(AnimatorEvent& e) {
    if (isOwnAnimatorEvent(e)) OnOwnAnimatorEvent(e);
}

// ---------------------------------------------------------------- the body

engine::Animator* SMState_Base::body() const {
    CEOStaffMember* staff = staffMember();
    return staff ? staff->Animator() : nullptr;
}

void SMState_Base::setTrigger(const std::string& trigger) const {
    if (engine::Animator* animator = body()) animator->setTrigger(trigger);
}

void SMState_Base::setVariable(const std::string& variable, bool value) const {
    if (engine::Animator* animator = body()) animator->setBool(variable, value);
}

void SMState_Base::forcePlayState(const std::string& state) const {
    if (engine::Animator* animator = body()) animator->play(state);
}

void SMState_Base::resetAllTriggers() const {
    if (engine::Animator* animator = body()) animator->resetAllTriggers();
}

void SMState_Base::setRootActive(bool active) const {
    if (CEOStaffMember* staff = staffMember()) staff->gameObject().setActive(active);
}

void SMState_Base::warpTurnedAround(engine::Transform* point) const {
    CEOStaffMember* staff = staffMember();
    if (!staff || !point) return;
    staff->WarpTo(point);
    engine::Transform& own = staff->transform();
    // The turn is added to the rotation the character has after the warp: standing upright at yaw
    // 90, it ends at 270 and faces the opposite way.
    own.setRotation(own.rotation() * engine::Quat::angleAxis(180, {0, 1, 0}));
}

std::string SMState_Base::ownerName() const {
    CEOStaffMember* staff = staffMember();
    return staff ? staff->gameObject().name() : std::string();
}

std::string SMState_Base::currentHour() {
    auto* clock = core::ScheduleManager::Instance.get();
    return clock ? core::LocaleManager::formatHour(clock->CurrentDate()) : std::string();
}

}  // namespace house
