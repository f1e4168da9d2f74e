/*
 * Declares the component that moves a pawn, drives its animator, plays its sounds and holds its
 * props. A move stores its target and callbacks in members, update then tests for arrival until
 * the hasNotifiedReached flag is set, and the notification calls what was stored. The animator,
 * the agent and other objects are held as references that may be empty, some of which awake fills
 * in. Work that spans frames runs as routines, some with a handle so that a newer request can
 * replace an older one.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/events/base_event.h"
#include "base/events/game_event.h"
#include "characters/pawn_prop_anchor.h"
#include "engine/audio/audio.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/world/animator.h"
#include "engine/world/mesh_renderer.h"

namespace characters {
class Customizer;
}  // namespace characters

namespace engine {
class NavMeshAgent;
}  // namespace engine

namespace house {
class GamePropComputer_Base;
class NPCController;
}  // namespace house

namespace core {

// The current animation reached the frame at which the character grabs a prop.
class PlayerGrabPropAnimationEvent : public GameEvent {};
// The current animation reached the frame at which the character lets it go.
class PlayerReleasePropAnimationEvent : public GameEvent {};

// Walks one character on its navigation agent and keeps its animator in step: moves with an
// arrival callback, turns, warps, named animator actions, idle breaks and held props.
class PawnLocomotionController : public engine::Component,
                                 public engine::AnimationEventReceiver,
                                 public engine::VisibilityListener {
  public:
    // The house character's callback types.
    using MoveToFinishedCallback = std::function<void(house::NPCController* interactingNPC)>;
    using MoveToFinishedCallbackNonParam = std::function<void()>;
    using FinishedRotatingCallback = std::function<void()>;

    static constexpr const char* kInfinityWarning = "xxxx => Trying to go to Infinity!!!!";

    engine::Ref<engine::NavMeshAgent> m_navMeshAgent;
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<characters::Customizer> m_customizer;

    // True means no arrival is owed. PerformRealMove clears it, and update tests for arrival only
    // while it is false. It starts true so a new pawn does not report reaching a place it was
    // never sent to.
    bool hasNotifiedReached = true;
    // May change during a move: it is pulled onto the navigation mesh at the start and takes the
    // pawn's height on arrival.
    engine::Vec3 destinationPosition;
    // When arriving at the exact spot, ReachedDestination applies this unless it is the identity,
    // which counts there as no rotation asked for.
    engine::Quat destinationRotation;
    // Zero asks for the exact spot, and the pawn is placed on it at arrival. With another value it
    // stays where it stands when the arrival test passes.
    float destinationDistance = 0;
    // Set by the overload that takes a rotation; update then applies destinationRotation even if
    // it is the identity.
    bool shouldRotateAtDestination = false;
    // The two callback slots are separate, and a notification calls whichever are filled, this one
    // first, emptying each before its call.
    MoveToFinishedCallback reachedCallback;
    MoveToFinishedCallbackNonParam reachedCallbackNonParam;
    engine::Ref<house::NPCController> interactingNPCForCallback;

    engine::Ref<engine::GameObject> Anchor_mainCharacter, Anchor_Hook_Hand_L, Anchor_Hook_Hand_R,
        Anchor_Hook_Extern_01, Anchor_Hook_Extern_02, Anchor_Hook_Extern_03, Anchor_Hook_Extern_04,
        Anchor_Hook_Extern_05, Anchor_Headset, Anchor_SkillUp_Spawn, Anchor_BodyCollider, Anchor_FX;
    engine::Ref<engine::AudioSource> animatorAudioSource;
    engine::Ref<engine::AudioSource> footstepAudioSource;
    // Holds the loaded sound through the delay; playSoundLater reads it when the delay ends.
    std::shared_ptr<engine::AudioClip> pendingAnimationAudioClip;
    // update compares the current clip name with this one, so a looping clip sounds once, when it
    // starts.
    std::string lastAnimationclipName;
    bool IsCheckingAnimationState = true;

    // Set by AttachPCPartsPre and cleared by DetachPCPartsPost; the calls between need it.
    engine::Ref<house::GamePropComputer_Base> computer_AttachedParts;
    engine::Ref<engine::GameObject> mobileObject;
    engine::Ref<engine::GameObject> relaxObjectInstance;

    // Read anew by each round of the scheduler, so a change takes effect from the next wait.
    float breakPeriodSeconds = 8;
    float minBreakSeconds = 2;
    float maxBreakSeconds = 6;
    // The integer parameter that receives a break variant when breakAmount is not 0; with an
    // amount of 0 it is ignored.
    std::string breakAnimatorName;
    int breakAmount = 0;

    void awake() override;
    void update() override;
    bool receiveAnimationEvent(const std::string& operation) override;

    // Movement.
    void MoveTo(engine::Vec3 position, engine::Quat rotation, MoveToFinishedCallback callback,
                engine::Ref<house::NPCController> interactingNPC);
    void MoveTo(engine::Vec3 position, MoveToFinishedCallback callback,
                engine::Ref<house::NPCController> interactingNPC);
    void MoveTo(engine::Vec3 position, MoveToFinishedCallbackNonParam callback);
    void MoveTo(engine::Vec3 position, float distance);
    void MoveTo();
    void PerformRealMove();
    bool IsVeryCloseToPosition(engine::Vec3 position) const;
    // Not a plain test: at the exact spot it also moves the agent and the pawn, and may turn it.
    bool ReachedDestination();
    virtual void SendReachedNotification();
    virtual void Move();
    void Stop(bool resetNavMeshPath);
    bool IsStopped() const;
    bool CanGoToPoint(engine::Vec3 destination);
    void ChangeStoppingDistance(float distance);
    void EnableNavMesh();
    void DisableNavMesh();
    void WarpTo(engine::Vec3 position);
    void WarpTo(engine::Transform* target);
    void SetAnimatorSpeed(float speed);

    // Rotation.
    void LookAtMe(engine::Transform* other, FinishedRotatingCallback callback);
    void LookAtDirection(engine::Quat rotation, FinishedRotatingCallback callback);
    engine::Routine cLookAtDirection(engine::Quat rotation, FinishedRotatingCallback callback);
    void RotateDelta(float deltarotation);
    void CleanRotation();

    // Animator, layer 0.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void ToIdle();
    void ResetIdleTrigger();
    void ForceIdle();
    void ForcePlayState(const std::string& name);
    // The argument type picks the overload: an int writes an integer parameter and a bool writes a
    // boolean one.
    void SetVariable(const std::string& name, int value);
    void SetVariable(const std::string& name, bool value);
    engine::AnimatorStateInfo GetAnimationState() const;
    bool IsAnimatorInTransition() const;
    std::string GetCurrentAnimatorClipName() const;
    void SetAnimatorController(std::shared_ptr<const engine::AnimatorController> controller);
    std::shared_ptr<const engine::AnimatorController> GetAnimatorController() const;

    // Sounds.
    void PlayAnimationSound(const std::string& clipName);
    void PlayFootstepSound();
    void PlayAnimationExtraSound(const std::string& audioName);
    // Clip changes are watched only while a camera sees the pawn (a renderer on its object).
    void OnBecameVisible();
    void OnBecameInvisible();
    void onBecameVisible() override { OnBecameVisible(); }
    void onBecameInvisible() override { OnBecameInvisible(); }

    // Named actions.
    void SitDown();
    void ResetSitDown();
    void AnyPCToPCIdle();
    void GoToSleep();
    void Train();
    void BraskShortcut();
    void Brask();
    void WatchVidrel();
    void StreamVidrel();
    void StreamVidrelPCFall();
    void SnackEat();
    void SnackDrink();
    void CleanRoom();
    void Study();
    void Talk();
    void SetTalkStyle(int style);
    void Drink();
    void Dance();
    void Gab();
    void GabStyle(int style);
    void ResetGab();
    void Flirt();
    void FlirtKissAttack(bool success);
    void Dinner();
    void TrashThrowOutTooClose();
    void TrashThrowOutSuccess();
    void TrashThrowOutTooFar();
    void TrashThrowOut();
    void ResetTrashThrowOut();
    void TrashThrowOutDisable();
    void CleanLaptop();
    void ToMobile();
    void ToOpenBox();
    void ToCinema();
    void Exam();
    void ReceiveMoney();
    void ToMobilePhoto();
    void SetPlayPCBreak(int breakPlay);
    void SleepTogether(bool isMainPlayer);
    void ToLoverKiss();
    void CelebrateMatchEnd(bool isWinner);
    void ToPlayArcade();
    void GymRun();
    void GymWeights();
    void Swim();
    void TakeSun();
    void SkateTricks();

    // Idle breaks.
    void EnableBreaks(const std::string& breakAnimatorName, int breakAmount);
    void DisableBreaks();
    // Starts the scheduler with the timings as they stand, stopping a running one first.
    void StartBreakScheduler();
    bool breaksRunning() const { return breakScheduler_ != 0; }

    // Props and anchors.
    engine::Transform* GetPropAnchor(characters::PawnPropAnchor anchor);
    void AttachPCPartsPre(house::GamePropComputer_Base* computer);
    void AttachPCPartsPost();
    void DetachPCPartsPre();
    void DetachPCPartsPost();
    void AttachMobile();
    void DetachMobile();
    void AttachInstanciatedRelaxObject(engine::GameObject* relaxObject);
    void DetachInstanciatedRelaxObject();
    void DestroyFX();
    void PlayerGrabPropAnimation();
    void PlayerReleasePropAnimation();

  protected:
    // The arrival event goes to the current player controller; derived pawns send it elsewhere.
    virtual void SendReachedEvent();

  private:
    // Delays the notification for a move that is already at its target, so that MoveTo returns
    // before the callback runs.
    engine::Routine notifyNextFrame();
    engine::Routine playStateLater(std::string name);
    engine::Routine playSoundLater();
    engine::Routine clearTalkStopNextFrame();
    engine::Routine breakScheduler();
    engine::Routine breakRoutine(std::string animatorName, int amount);
    bool hasWalkState() const;

    // A handle of 0 stands for no routine, here and in the other handles.
    engine::RoutineHandle pendingSound_ = 0;
    engine::RoutineHandle breakScheduler_ = 0;
    engine::RoutineHandle pendingBreak_ = 0;
};

}  // namespace core
