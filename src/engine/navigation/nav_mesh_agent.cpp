/*
 * Forwards an agent's requests to the crowd of the surface it is attached to and reads its state
 * back from there. Enabling attaches the agent to the active surface, disabling or destroying it
 * detaches it, and Warp attaches it anew. The getters ask the crowd on each call and fall back to
 * resting values when there is no crowd or no agent in it.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_crowd.h"
#include "engine/navigation/nav_mesh_surface.h"

namespace engine {

// Null while the agent has no surface, after its surface is gone, or while that surface has no
// crowd, so callers check it each time.
NavMeshCrowd* NavMeshAgent::crowd() const {
    NavMeshSurface* surface = surface_.get();
    return surface ? surface->crowd_.get() : nullptr;
}

NavMeshAgent::~NavMeshAgent() {
    // The surface must let go of the agent before its memory goes away.
    if (NavMeshSurface* surface = surface_.get()) surface->detach(*this);
}

void NavMeshAgent::onEnable() {
    if (NavMeshSurface* surface = NavMesh::active()) surface->attach(*this, transform().position());
}

void NavMeshAgent::onDisable() {
    if (NavMeshSurface* surface = surface_.get()) surface->detach(*this);
}

// On false the state is not to be read; callers then use a fallback of their own.
bool NavMeshAgent::crowdState(NavAgentState& state) const {
    NavMeshCrowd* crowd = this->crowd();
    return crowd && crowd->agentState(*this, state);
}

bool NavMeshAgent::SetDestination(const Vec3& target) {
    if (!finitePoint(target)) {
        Log::warning("NavMeshAgent: " + gameObject().name() +
                     " was given a destination that is not a finite point");
        return false;
    }
    NavMeshCrowd* crowd = this->crowd();
    return crowd && isOnNavMesh() && crowd->requestTarget(*this, target);
}

Vec3 NavMeshAgent::destination() const {
    // The flag decides, as `destination_` may still hold an old target after ResetPath.
    return hasDestination_ ? destination_ : nextPosition();
}

void NavMeshAgent::ResetPath() {
    if (NavMeshCrowd* crowd = this->crowd()) crowd->resetTarget(*this);
    hasDestination_ = false;
    arrived_ = false;
}

bool NavMeshAgent::Warp(const Vec3& position) {
    if (!finitePoint(position) || !isActiveAndEnabled()) return false;
    // Uses the active surface rather than the agent's own, so a warp can move it to another
    // surface. Attaching comes last, after the checks and the lookup have passed.
    NavMeshSurface* surface = NavMesh::active();
    if (!surface || !surface->crowd_) return false;
    const NavMeshData& data = surface->crowd_->data();
    NavPolygon polygon = 0;
    Vec3 onMesh;
    if (!data.nearest(position, data.reach(), areaMask, polygon, onMesh)) return false;
    return surface->attach(*this, onMesh);
}

NavMeshPath NavMeshAgent::CalculatePath(const Vec3& target) const {
    NavMeshCrowd* crowd = this->crowd();
    if (!crowd || !isOnNavMesh() || !finitePoint(target)) return {};
    // Starts from the crowd's position, since the transform may hold a placement that is off the
    // mesh.
    return crowd->data().path(nextPosition(), target, areaMask);
}

bool NavMeshAgent::isOnNavMesh() const {
    NavAgentState state;
    return crowdState(state) && state.onMesh;
}

bool NavMeshAgent::hasPath() const {
    NavAgentState state;
    // Once the agent has arrived, the crowd's target state no longer counts, even if it is Failed.
    return crowdState(state) && hasDestination_ &&
           (arrived_ || state.target != NavTargetState::Failed);
}

bool NavMeshAgent::pathPending() const {
    NavAgentState state;
    // An agent whose corridor is being replanned does not count as pending.
    if (!crowdState(state) || !hasDestination_ || arrived_ || state.targetReplan) return false;
    return state.target == NavTargetState::Requesting ||
           state.target == NavTargetState::WaitingForQueue ||
           state.target == NavTargetState::WaitingForPath;
}

float NavMeshAgent::remainingDistance() const {
    NavMeshCrowd* crowd = this->crowd();
    return crowd ? crowd->remainingDistance(*this) : 0;
}

NavMeshPathStatus NavMeshAgent::pathStatus() const {
    NavAgentState state;
    // Without a destination this says Complete, so read it together with hasPath.
    if (!crowdState(state) || !hasDestination_) return NavMeshPathStatus::Complete;
    if (state.target == NavTargetState::Failed) return NavMeshPathStatus::Invalid;
    // Either the crowd's own state or the agent's `partial_` is enough to make the path partial.
    return state.partial || partial_ ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
}

Vec3 NavMeshAgent::velocity() const {
    NavAgentState state;
    return crowdState(state) ? fromDetour(state.velocity) : Vec3{};
}

Vec3 NavMeshAgent::nextPosition() const {
    NavAgentState state;
    return crowdState(state) ? fromDetour(state.position) : transform().position();
}

}  // namespace engine
