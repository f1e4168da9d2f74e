/*
 * Turns pawn actions into animator parameter writes, runs the idle breaks and moves props between
 * the pawn's anchors and their own places. An action with a detail writes an integer beside its
 * trigger; the trigger waits for the animator's next step, so both are in place by then. Breaks
 * use two routines, a repeating scheduler and the delayed break it starts, each with a kept handle
 * so it can be stopped. Computer parts go through four calls in order, attach pre and post, then
 * detach pre and post, sharing the computer that the first stores and the last clears.
 */
#include "base/events/event_manager.h"
#include "base/house/computer_props.h"
#include "characters/pawn/pawn_locomotion_controller.h"
#include "characters/pawn/pawn_props.h"
#include "core/pool/game_object_pool.h"
#include "engine/core/random.h"
#include "engine/world/animator.h"

namespace core {

namespace {

// Moves the object under the parent, at its origin.
void seat(engine::GameObject* object, engine::Transform& parent) {
    if (!object) return;
    object->transform().setParent(&parent, false);
    object->transform().localPosition = engine::Vec3::zero();
    object->transform().localRotation = engine::Quat::identity();
}

engine::GameObject* firstChildOf(engine::GameObject* object) {
    engine::Transform* child = object ? object->transform().child(0) : nullptr;
    return child ? &child->gameObject() : nullptr;
}

}  // namespace

// Actions that set a parameter besides a trigger.

void PawnLocomotionController::ResetSitDown() {
    ResetTrigger("IDLE_TO_PCSIT");
}

void PawnLocomotionController::SnackEat() {
    SetVariable("snack_Is", 1);
    SetTrigger("IDLE_TO_SNACKS");
}

void PawnLocomotionController::SnackDrink() {
    SetVariable("snack_Is", 0);
    SetTrigger("IDLE_TO_SNACKS");
}

// Style 0 sends the stop trigger alone; another value, such as 2, sends stop and fire together,
// with dialogue_Style_Is at 2. Without an animator it returns before starting the clean-up
// routine.
void PawnLocomotionController::SetTalkStyle(int style) {
    if (!m_animator) return;
    SetTrigger("DIALOGUE_ANIM_STOP");
    if (style != 0) SetTrigger("DIALOGUE_ANIM_FIRE");
    SetVariable("dialogue_Style_Is", style);
    startRoutine(clearTalkStopNextFrame());
}

engine::Routine PawnLocomotionController::clearTalkStopNextFrame() {
    co_await engine::nextFrame();
    // Withdraws a stop that no transition has used, which would otherwise stay set and could cut
    // into a later dialogue animation.
    ResetTrigger("DIALOGUE_ANIM_STOP");
}

void PawnLocomotionController::GabStyle(int style) {
    SetVariable("gab_Style_Is", style);
}

void PawnLocomotionController::ResetGab() {
    ResetTrigger("IDLE_TO_GAB");
    SetVariable("gab_Style_Is", 0);
}

void PawnLocomotionController::FlirtKissAttack(bool success) {
    // The conversion picks the int overload of SetVariable; passing the bool itself would call
    // setBool on a parameter registered as an integer.
    SetVariable("kiss_Result_Is", success ? 1 : 0);
    SetTrigger("FLIRT_ATTACK");
}

void PawnLocomotionController::TrashThrowOutTooClose() {
    // trash_Throw_Is carries the outcome of the throw: 0 too close, 1 success, 2 too far. The
    // three outcomes share one trigger, so the number is what tells them apart.
    SetVariable("trash_Throw_Is", 0);
    SetTrigger("Trash_Throw_Start");
}

void PawnLocomotionController::TrashThrowOutSuccess() {
    SetVariable("trash_Throw_Is", 1);
    SetTrigger("Trash_Throw_Start");
}

void PawnLocomotionController::TrashThrowOutTooFar() {
    SetVariable("trash_Throw_Is", 2);
    SetTrigger("Trash_Throw_Start");
}

void PawnLocomotionController::ResetTrashThrowOut() {
    ResetTrigger("FAMILY_TRASH");
}

void PawnLocomotionController::TrashThrowOutDisable() {
    SetVariable("trash_Throw_Is", -1);
}

void PawnLocomotionController::SetPlayPCBreak(int breakPlay) {
    SetVariable("pcplay_Break_Is", breakPlay);
}

void PawnLocomotionController::SleepTogether(bool) {
    SetTrigger("IDLE_TO_SLEEP_TOGETHER");
}

void PawnLocomotionController::CelebrateMatchEnd(bool isWinner) {
    SetTrigger("BREAK_TRIGGER");
    SetVariable("pcplay_Break_Is", isWinner ? 1 : 4);
}

// Idle breaks.

void PawnLocomotionController::EnableBreaks(const std::string& animatorName, int amount) {
    breakAnimatorName = animatorName;
    breakAmount = amount;
    StartBreakScheduler();
}

void PawnLocomotionController::StartBreakScheduler() {
    if (breakScheduler_) stopRoutine(breakScheduler_);
    breakScheduler_ = startRoutine(breakScheduler());
}

void PawnLocomotionController::DisableBreaks() {
    if (breakScheduler_) stopRoutine(breakScheduler_);
    if (pendingBreak_) stopRoutine(pendingBreak_);
    breakScheduler_ = 0;
    pendingBreak_ = 0;
}

// The first break comes one period plus the random delay after the start: with 8 s and a delay
// from 2 to 6 s, that is between 10 and 14 s. A period shorter than the delay lets the next round
// cancel the break still waiting.
engine::Routine PawnLocomotionController::breakScheduler() {
    for (;;) {
        co_await engine::seconds(breakPeriodSeconds);
        if (pendingBreak_) stopRoutine(pendingBreak_);
        pendingBreak_ = startRoutine(breakRoutine(breakAnimatorName, breakAmount));
    }
}

// Name and amount are taken by value because the routine outlives the call and EnableBreaks may
// change the members during the wait.
engine::Routine PawnLocomotionController::breakRoutine(std::string animatorName, int amount) {
    co_await engine::seconds(engine::Random::Range(minBreakSeconds, maxBreakSeconds));
    pendingBreak_ = 0;
    // Amount 0 fires the shared break trigger. Otherwise a variant is written to the named
    // integer, without a trigger: an amount of 3 gives 0, 1 or 2.
    if (amount == 0) {
        SetTrigger("BREAK_TRIGGER");
        co_return;
    }
    int variant = engine::Random::Range(0, amount);
    if (!animatorName.empty()) SetVariable(animatorName, variant);
}

// Props and anchors.

engine::Transform* PawnLocomotionController::GetPropAnchor(characters::PawnPropAnchor anchor) {
    using characters::PawnPropAnchor;
    auto of = [](const engine::Ref<engine::GameObject>& object) {
        return object ? &object->transform() : nullptr;
    };
    // Null comes back for an anchor that is not set and for a value without a case, so callers
    // must check. Root is the pawn's own transform and needs no anchor object.
    switch (anchor) {
        case PawnPropAnchor::Hook_Hand_L:
            return of(Anchor_Hook_Hand_L);
        case PawnPropAnchor::Hook_Hand_R:
            return of(Anchor_Hook_Hand_R);
        case PawnPropAnchor::Hook_Extern_01:
            return of(Anchor_Hook_Extern_01);
        case PawnPropAnchor::Hook_Extern_02:
            return of(Anchor_Hook_Extern_02);
        case PawnPropAnchor::Hook_Extern_03:
            return of(Anchor_Hook_Extern_03);
        case PawnPropAnchor::Hook_Extern_04:
            return of(Anchor_Hook_Extern_04);
        case PawnPropAnchor::Hook_Extern_05:
            return of(Anchor_Hook_Extern_05);
        case PawnPropAnchor::Headset:
            return of(Anchor_Headset);
        case PawnPropAnchor::SkillUp_Spawn:
            return of(Anchor_SkillUp_Spawn);
        case PawnPropAnchor::BodyCollider:
            return of(Anchor_BodyCollider);
        case PawnPropAnchor::Root:
            return &transform();
        case PawnPropAnchor::FX:
            return of(Anchor_FX);
        default:
            return nullptr;
    }
}

void PawnLocomotionController::AttachPCPartsPre(house::GamePropComputer_Base* computer) {
    computer_AttachedParts = computer;
}

void PawnLocomotionController::AttachPCPartsPost() {
    house::GamePropComputer_Base* computer = computer_AttachedParts.get();
    if (!Anchor_Headset || !computer || !computer->anchorHeadphone) return;
    seat(firstChildOf(computer->anchorHeadphone.get()), Anchor_Headset->transform());
}

// Must run before DetachPCPartsPost, which clears the stored computer; after that this returns
// early and the headset stays on the pawn.
void PawnLocomotionController::DetachPCPartsPre() {
    house::GamePropComputer_Base* computer = computer_AttachedParts.get();
    if (!computer || !computer->anchorHeadphone) return;
    seat(firstChildOf(Anchor_Headset.get()), computer->anchorHeadphone->transform());
}

void PawnLocomotionController::DetachPCPartsPost() {
    house::GamePropComputer_Base* computer = computer_AttachedParts.get();
    if (!computer) return;
    if (computer->anchorChair)
        if (auto* chair =
                computer->anchorChair->getComponentInChildren<house::GamePropComputer_Chair>(true))
            chair->RestoreParentPositions();
    if (computer->anchorKeyboard)
        seat(firstChildOf(Anchor_Hook_Extern_04.get()), computer->anchorKeyboard->transform());
    if (computer->anchorMouse)
        seat(firstChildOf(Anchor_Hook_Extern_05.get()), computer->anchorMouse->transform());
    computer_AttachedParts.reset();
}

void PawnLocomotionController::AttachMobile() {
    if (!Anchor_Hook_Extern_01) return;
    // A phone already held is seated again rather than taken from the pool twice.
    if (!mobileObject)
        mobileObject =
            GameObjectPool::Get(kPhoneTemplate, Anchor_Hook_Extern_01->transform().position(), 0);
    seat(mobileObject.get(), Anchor_Hook_Extern_01->transform());
}

void PawnLocomotionController::DetachMobile() {
    if (engine::GameObject* phone = mobileObject.get()) GameObjectPool::Return(phone);
    mobileObject.reset();
}

void PawnLocomotionController::AttachInstanciatedRelaxObject(engine::GameObject* relaxObject) {
    relaxObjectInstance = relaxObject;
}

void PawnLocomotionController::DetachInstanciatedRelaxObject() {
    // This object was handed in as an instance, not drawn from the pool here, so it is destroyed
    // instead of returned.
    if (engine::GameObject* relax = relaxObjectInstance.get()) engine::destroy(relax);
    relaxObjectInstance.reset();
}

void PawnLocomotionController::DestroyFX() {
    engine::GameObject* fx = Anchor_FX.get();
    if (!fx) return;
    for (engine::Transform* child : fx->transform().children())
        engine::destroy(&child->gameObject());
}

void PawnLocomotionController::PlayerGrabPropAnimation() {
    GameMode_EventManager::TriggerEvent(PlayerGrabPropAnimationEvent());
}

void PawnLocomotionController::PlayerReleasePropAnimation() {
    GameMode_EventManager::TriggerEvent(PlayerReleasePropAnimationEvent());
}

}  // namespace core
