/*
 * Walks the pawn to a target on the navigation mesh and turns it, then reports arrival. The MoveTo
 * overloads fill the destination members and share one parameterless MoveTo, which either reports
 * on the next frame, when the pawn is already there, or triggers the walk and hands over to
 * PerformRealMove. From then on update steers each frame until ReachedDestination holds, clears
 * the path, sets the final rotation and notifies. update also feeds the speed to the animator and
 * watches for clip changes that need a sound. Distances to the target ignore height.
 */
#include <algorithm>
#include <cmath>
#include <memory>

#include "characters/customizer.h"
#include "characters/pawn/pawn_locomotion_controller.h"
#include "characters/pawn/pawn_rotation_math.h"
#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"
#include "core/player/walking_event.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/world/animator.h"

namespace core {

namespace {

constexpr float kSampleRadius = 5;
constexpr float kTurnSeconds = 1;
// Frame times summed in floats drift by a few millionths of a second.
constexpr float kTimeTolerance = 1e-5f;
// The arrival test needs some room: at 0 only an exact hit would count.
constexpr float kDefaultStoppingDistance = 0.1f;

float squaredLength(const engine::Vec3& v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

engine::Vec3 flatOffset(const engine::Vec3& from, const engine::Vec3& to) {
    return {from.x - to.x, 0, from.z - to.z};
}

bool isFinitePoint(const engine::Vec3& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

}  // namespace

void PawnLocomotionController::awake() {
    m_navMeshAgent = getComponent<engine::NavMeshAgent>();
    if (m_navMeshAgent && m_navMeshAgent->stoppingDistance <= 0)
        m_navMeshAgent->stoppingDistance = kDefaultStoppingDistance;
    m_animator = getComponent<engine::Animator>();
    for (engine::Transform* child : transform().children()) {
        if (auto* found =
                child->gameObject().getComponentInChildren<characters::Customizer>(true)) {
            m_customizer = found;
            break;
        }
    }
}

void PawnLocomotionController::MoveTo(engine::Vec3 position, engine::Quat rotation,
                                      MoveToFinishedCallback callback,
                                      engine::Ref<house::NPCController> interactingNPC) {
    destinationPosition = position;
    destinationRotation = rotation;
    shouldRotateAtDestination = true;
    destinationDistance = 0;
    reachedCallback = std::move(callback);
    interactingNPCForCallback = std::move(interactingNPC);
    MoveTo();
}

void PawnLocomotionController::MoveTo(engine::Vec3 position, MoveToFinishedCallback callback,
                                      engine::Ref<house::NPCController> interactingNPC) {
    destinationPosition = position;
    destinationRotation = engine::Quat::identity();
    shouldRotateAtDestination = false;
    destinationDistance = 0;
    reachedCallback = std::move(callback);
    interactingNPCForCallback = std::move(interactingNPC);
    MoveTo();
}

void PawnLocomotionController::MoveTo(engine::Vec3 position,
                                      MoveToFinishedCallbackNonParam callback) {
    destinationPosition = position;
    destinationRotation = engine::Quat::identity();
    shouldRotateAtDestination = false;
    destinationDistance = 0;
    reachedCallbackNonParam = std::move(callback);
    MoveTo();
}

void PawnLocomotionController::MoveTo(engine::Vec3 position, float distance) {
    destinationPosition = position;
    destinationRotation = engine::Quat::identity();
    shouldRotateAtDestination = false;
    destinationDistance = distance;
    MoveTo();
}

void PawnLocomotionController::MoveTo() {
    engine::Animator* animator = m_animator.get();
    if (!alive() || !animator) return;
    // A dialogue or idle request left from before could pull the pawn out of the walk that is
    // about to start.
    animator->resetTrigger("IDLE_TO_DIALOGUE");
    animator->resetTrigger("ANY_TO_IDLE");
    if (IsVeryCloseToPosition(destinationPosition)) {
        animator->setTriggerForNextStep("ANY_TO_IDLE");
        CleanRotation();
        hasNotifiedReached = true;
        startRoutine(notifyNextFrame());
        return;
    }
    if (animator->currentState(0) != "loco_walk") animator->setTriggerForNextStep("StartWalk");
    PerformRealMove();
}

engine::Routine PawnLocomotionController::notifyNextFrame() {
    co_await engine::nextFrame();
    SendReachedNotification();
}

void PawnLocomotionController::PerformRealMove() {
    engine::NavMeshAgent* agent = m_navMeshAgent.get();
    if (!agent) return;
    hasNotifiedReached = false;
    if (!agent->isOnNavMesh()) {
        agent->setEnabled(false);
        agent->setEnabled(true);
    }
    engine::NavMeshHit hit;
    // The finite test comes first, so a broken coordinate never reaches the mesh query. A target 2
    // units off the mesh moves to a nearby point on it; one with no mesh within 5 units stays as
    // given.
    if (isFinitePoint(destinationPosition) &&
        engine::NavMesh::SamplePosition(destinationPosition, hit, kSampleRadius,
                                        engine::NavMesh::AllAreas))
        destinationPosition = hit.position;
    // Any coordinate that is not finite would send the agent nowhere sensible.
    if (!isFinitePoint(destinationPosition)) {
        // The pawn's own position turns the move into one that ends where it stands, so it can
        // still arrive and notify.
        destinationPosition = transform().position();
        engine::Log::warning(kInfinityWarning);
    }
    if (agent->isOnNavMesh()) {
        agent->SetDestination(destinationPosition);
    } else {
        engine::NavMeshHit near;
        if (engine::NavMesh::SamplePosition(transform().position(), near, kSampleRadius,
                                            engine::NavMesh::AllAreas))
            transform().setPosition(near.position);
    }
    CleanRotation();
}

bool PawnLocomotionController::IsVeryCloseToPosition(engine::Vec3 position) const {
    return squaredLength(flatOffset(transform().position(), position)) < 0.01f;
}

bool PawnLocomotionController::ReachedDestination() {
    engine::NavMeshAgent* agent = m_navMeshAgent.get();
    if (!agent || !agent->isActiveAndEnabled() || agent->pathPending()) return false;
    engine::Vec3 offset = flatOffset(transform().position(), destinationPosition);
    float stopping = agent->stoppingDistance;
    // With a stopping distance of 0.1 and destinationDistance 0, offsets of 0.06 and 0.05 give
    // 0.0036 + 0.0025 = 0.0061, below 0.01, so the pawn has arrived. Offsets of 0.1 and 0.05 give
    // 0.0125 and it walks on.
    if (!(squaredLength(offset) - destinationDistance < stopping * stopping)) return false;
    if (destinationDistance != 0) return true;
    // The height was left out of the test, so the pawn keeps its own and does not jump up or down
    // to the target's.
    destinationPosition.y = transform().position().y;
    agent->Warp(destinationPosition);
    transform().setPosition(destinationPosition);
    if (!(destinationRotation == engine::Quat::identity()))
        transform().setRotation(destinationRotation);
    return true;
}

void PawnLocomotionController::SendReachedNotification() {
    // Set before the callbacks because one of them may start a new move, which clears the flag
    // again; setting it afterwards would stop update from watching that move.
    hasNotifiedReached = true;
    if (reachedCallback) {
        // Moved out and emptied before the call, so a callback that calls MoveTo can store a new
        // one here without losing it.
        MoveToFinishedCallback callback = std::move(reachedCallback);
        reachedCallback = nullptr;
        callback(interactingNPCForCallback.get());
    }
    if (reachedCallbackNonParam) {
        MoveToFinishedCallbackNonParam callback = std::move(reachedCallbackNonParam);
        reachedCallbackNonParam = nullptr;
        callback();
    }
    SendReachedEvent();
}

void PawnLocomotionController::SendReachedEvent() {
    GameMode_Base* mode = GameMode_Base::Get();
    if (PlayerControllerBase* player = mode ? mode->Player() : nullptr)
        player->ManageEvent(std::make_shared<ReachedDestinationEvent>());
}

void PawnLocomotionController::Move() {
    engine::NavMeshAgent* agent = m_navMeshAgent.get();
    if (!agent) return;
    engine::Vec3 velocity = agent->velocity();
    // Nearly still, the velocity gives no dependable heading, so the rotation is kept. Otherwise
    // each call turns a tenth of the way towards it.
    if (velocity.magnitude() > 0.05f)
        transform().setRotation(lerpRotation(transform().rotation(), lookRotation(velocity), 0.1f));
}

// With false this does nothing. With true, and the agent on the mesh, it drops the path and marks
// the move as finished without calling the callbacks, which stay stored.
void PawnLocomotionController::Stop(bool resetNavMeshPath) {
    engine::NavMeshAgent* agent = m_navMeshAgent.get();
    if (!resetNavMeshPath || !agent || !agent->isOnNavMesh()) return;
    agent->ResetPath();
    hasNotifiedReached = true;
}

bool PawnLocomotionController::IsStopped() const {
    engine::NavMeshAgent* agent = m_navMeshAgent.get();
    return !agent || squaredLength(agent->velocity()) < 0.01f;
}

// A path that covers just part of the way counts as a no. This is more than a query, since a no
// also resets the agent's path.
bool PawnLocomotionController::CanGoToPoint(engine::Vec3 destination) {
    engine::NavMeshAgent* agent = m_navMeshAgent.get();
    if (!agent || !agent->isActiveAndEnabled()) return false;
    if (!agent->isOnNavMesh()) {
        agent->setEnabled(false);
        agent->setEnabled(true);
    }
    engine::NavMeshPath path = agent->CalculatePath(destination);
    if (path.status == engine::NavMeshPathStatus::Complete) return true;
    agent->ResetPath();
    return false;
}

void PawnLocomotionController::ChangeStoppingDistance(float distance) {
    if (engine::NavMeshAgent* agent = m_navMeshAgent.get()) agent->stoppingDistance = distance;
}

void PawnLocomotionController::EnableNavMesh() {
    if (engine::NavMeshAgent* agent = m_navMeshAgent.get()) agent->setEnabled(true);
}

void PawnLocomotionController::DisableNavMesh() {
    if (engine::NavMeshAgent* agent = m_navMeshAgent.get()) agent->setEnabled(false);
}

void PawnLocomotionController::WarpTo(engine::Vec3 position) {
    // The agent is off while the transform jumps, so it does not hold the pawn to its old place,
    // and on again afterwards even if it was off before.
    DisableNavMesh();
    transform().setPosition(position);
    EnableNavMesh();
}

void PawnLocomotionController::WarpTo(engine::Transform* target) {
    if (!target) return;
    WarpTo(target->position());
    transform().setRotation(target->rotation());
}

void PawnLocomotionController::SetAnimatorSpeed(float speed) {
    if (engine::Animator* animator = m_animator.get()) animator->speed = speed;
    // Ties walking speed to animation speed, an agent speed of 1.5 at speed 1 and 3 at speed 2, so
    // that steps and ground covered stay in proportion.
    if (engine::NavMeshAgent* agent = m_navMeshAgent.get()) agent->speed = 1.5f * speed;
}

void PawnLocomotionController::LookAtMe(engine::Transform* other,
                                        FinishedRotatingCallback callback) {
    // No target means no turn, and the callback is not called.
    if (!other) return;
    engine::Quat target = lookRotation(other->position() - transform().position());
    startRoutine(cLookAtDirection(target, std::move(callback)));
}

void PawnLocomotionController::LookAtDirection(engine::Quat rotation,
                                               FinishedRotatingCallback callback) {
    startRoutine(cLookAtDirection(rotation, std::move(callback)));
}

engine::Routine PawnLocomotionController::cLookAtDirection(engine::Quat rotation,
                                                           FinishedRotatingCallback callback) {
    // Game time since the start, not a sum of frame times: sixty frames of a sixtieth of a
    // second add up to a little less than one second in floats, and the turn ran a frame long.
    const double start = engine::Time::time();
    for (;;) {
        auto elapsed = static_cast<float>(engine::Time::time() - start);
        if (elapsed >= kTurnSeconds - kTimeTolerance) break;
        // Each frame starts from the rotation already reached, not from the first one: with 90
        // degrees left, a share of 0.25 leaves 67.5, and the next frame takes its slightly larger
        // share of those.
        transform().setRotation(
            lerpRotation(transform().rotation(), rotation, elapsed / kTurnSeconds));
        co_await engine::nextFrame();
    }
    if (callback) callback();
}

void PawnLocomotionController::RotateDelta(float deltarotation) {
    engine::Vec3 angles = transform().rotation().eulerAngles();
    transform().setRotation(engine::Quat::euler(angles.x, angles.y + deltarotation, angles.z));
}

void PawnLocomotionController::CleanRotation() {
    destinationRotation = yawOnly(destinationRotation);
}

void PawnLocomotionController::update() {
    engine::NavMeshAgent* agent = m_navMeshAgent.get();
    if (!hasNotifiedReached) {
        if (ReachedDestination()) {
            // Stop comes before the notification: a callback may start a new move, and stopping
            // afterwards would wipe its path. The rotation is also final before a callback sees
            // the pawn.
            Stop(true);
            if (shouldRotateAtDestination) transform().setRotation(destinationRotation);
            SendReachedNotification();
        } else {
            Move();
        }
    }
    engine::Animator* animator = m_animator.get();
    if (animator && agent && hasWalkState()) {
        engine::Vec3 velocity = agent->velocity();
        animator->setBool("Walk", squaredLength(velocity) > 0.01f);
        float target = agent->speed > 0 ? velocity.magnitude() / agent->speed : 0;
        // At 60 frames per second the blend is 20 / 60 = 0.33, so velocity goes from 0 towards 1
        // by way of 0.33 and 0.56. From 0.05 s a frame it jumps straight there.
        float blend = std::min(engine::Time::deltaTime() * 20, 1.0f);
        float current = animator->getFloat("velocity");
        animator->setFloat("velocity", current + (target - current) * blend);
    }
    if (animator && isActiveAndEnabled() && IsCheckingAnimationState) {
        std::string clip = GetCurrentAnimatorClipName();
        // An empty name counts as a change too, so the same clip sounds again when it returns
        // after a gap.
        if (clip != lastAnimationclipName) {
            lastAnimationclipName = clip;
            PlayAnimationSound(clip);
        }
    }
}

bool PawnLocomotionController::hasWalkState() const {
    engine::Animator* animator = m_animator.get();
    return animator && animator->hasState("loco_walk", 0);
}

}  // namespace core
