/*
 * Keeps agents walking on one navigation mesh by pairing each agent with a slot in the backend's
 * crowd and copying state both ways. Each step drops slots whose agent is gone, pushes changed
 * settings and hand-made moves into the crowd, advances it in short sub-steps, and last writes the
 * new positions to the transforms. The slot number kept in the agent is the index into the crowd's
 * agent list and the key for the backend calls, so adding and removing must change both together.
 * Arrival and avoidance are decided after each sub-step from the state the backend reports.
 */
#include "engine/navigation/nav_mesh_crowd.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace engine {

namespace {

// Longer frames are split so that fast agents do not cut corners or tunnel through each other.
constexpr float kLongestStep = 1.0f / 20.0f;
// Caps the work of a slow frame: past 0.4 s the sub-steps grow longer instead of more numerous.
constexpr int kMostSteps = 8;
// An agent told to stop on its path's end is set on it from this close.
constexpr float kArrival = 0.1f;
// A transform moved by more than this was moved by its owner, not by the crowd.
constexpr float kMovedByHand = 1e-3f;
// Less than this is no move: an agent standing still leaves its transform alone.
constexpr float kMovedByCrowd = 1e-5f;

// NaN, infinity and values under `lowest` give the fallback, so a bad agent field never reaches
// the crowd.
float sane(float value, float lowest, float fallback) {
    return std::isfinite(value) && value >= lowest ? value : fallback;
}

bool searching(const NavAgentState& state) {
    return state.target == NavTargetState::Requesting ||
           state.target == NavTargetState::WaitingForQueue ||
           state.target == NavTargetState::WaitingForPath;
}

// Along the corners to the path's end; infinite while the end is beyond the corners in sight.
float distanceToEnd(const NavAgentState& state) {
    Vec3 from = fromDetour(state.position);
    // With no corners listed, the straight line to the corridor's end is the whole way.
    if (state.cornerCount == 0) return Vec3::distance(from, fromDetour(state.corridorEnd));
    if (!(state.cornerFlags[state.cornerCount - 1] & kNavCornerIsEnd))
        return std::numeric_limits<float>::infinity();
    // From (0,0,0) by corners (3,0,0) and (3,0,4) this adds 3 and 4 and gives 7.
    float total = 0;
    for (int i = 0; i < state.cornerCount; ++i) {
        Vec3 corner = fromDetour(&state.corners[i * 3]);
        total += Vec3::distance(from, corner);
        from = corner;
    }
    return total;
}

}  // namespace

// `data` must not be null: the backend is read from it in the initialiser list, which works
// because `data_` is declared before `backend_`. If the crowd cannot be created the agent list
// stays empty, `valid()` is false and the other methods return early.
NavMeshCrowd::NavMeshCrowd(std::shared_ptr<const NavMeshData> data, int maxAgents)
    : data_(std::move(data)), backend_(data_->backend()) {
    maxAgents = std::clamp(maxAgents, 1, 4096);
    float widest = std::max(1.0f, data_->settings().agentRadius * 2);
    crowd_ = backend_.crowdCreate(data_->mesh(), maxAgents, widest);
    if (!crowd_) return;
    agents_.resize(static_cast<size_t>(maxAgents));
    // Slot 0 holds the mask of all areas from the start, and `filterSlot` falls back on it when
    // the table is full.
    filterMasks_[0] = NavMesh::AllAreas;
    backend_.crowdSetFilter(crowd_, 0, NavMesh::AllAreas);
    filterCount_ = 1;
}

NavMeshCrowd::~NavMeshCrowd() {
    // Living agents lose their slot number here, since it means nothing once the crowd is freed.
    for (auto& ref : agents_)
        if (ref) ref->slot_ = -1;
    backend_.crowdFree(crowd_);
}

// Agents with equal masks share a slot: after slot 0, a first new mask takes slot 1 and a later
// agent with that mask gets 1 again. Slots are not given back, so the limit counts the distinct
// masks seen in the crowd's whole life.
int NavMeshCrowd::filterSlot(int areaMask) {
    for (int i = 0; i < filterCount_; ++i)
        if (filterMasks_[static_cast<size_t>(i)] == areaMask) return i;
    if (filterCount_ == kNavCrowdFilters) {
        Log::warning("NavMesh: too many different area masks; an agent walks every area");
        return 0;
    }
    int slot = filterCount_++;
    filterMasks_[static_cast<size_t>(slot)] = areaMask;
    backend_.crowdSetFilter(crowd_, slot, areaMask);
    return slot;
}

NavAgentParams NavMeshCrowd::paramsOf(const NavMeshAgent& agent) {
    NavAgentParams params;
    params.radius = sane(agent.radius, 0.01f, 0.5f);
    params.height = sane(agent.height, 0.01f, 2.0f);
    params.maxAcceleration = sane(agent.acceleration, 0, 8.0f);
    params.maxSpeed = sane(agent.speed, 0, 3.5f);
    // Both ranges grow with the radius above a floor: a radius of 0.5 gives 6 and 15, one of 0.05
    // gives the floors 1 and 5.
    params.collisionQueryRange = std::max(1.0f, params.radius * 12);
    params.pathOptimizationRange = std::max(5.0f, params.radius * 30);
    // No separation: it pushes a walker off its goal when someone stands near it.
    params.separationWeight = 0;
    params.updateFlags =
        kNavAnticipateTurns | kNavObstacleAvoidance | kNavOptimizeVisibility | kNavOptimizeTopology;
    params.obstacleAvoidanceType = 0;
    params.queryFilterType = static_cast<unsigned char>(filterSlot(agent.areaMask));
    return params;
}

// Sets only the slot and the list entry; the caller looks after the agent's surface, destination
// and transform. On false the agent is left unchanged.
bool NavMeshCrowd::add(NavMeshAgent& agent, const Vec3& position) {
    if (!crowd_) return false;
    NavPolygon polygon = 0;
    Vec3 onMesh;
    if (!data_->nearest(position, data_->reach(), agent.areaMask, polygon, onMesh)) return false;
    NavAgentParams params = paramsOf(agent);
    DetourPoint point = toDetour(onMesh);
    int slot = backend_.crowdAdd(crowd_, point.data(), &params);
    if (slot < 0) {
        Log::warning("NavMesh: the crowd is full; an agent stays off the mesh");
        return false;
    }
    agents_[static_cast<size_t>(slot)] = Ref<NavMeshAgent>(&agent);
    agent.slot_ = slot;
    return true;
}

void NavMeshCrowd::remove(NavMeshAgent& agent) {
    int slot = agent.slot_;
    // Cleared before the checks, so the agent ends without a slot even when there is nothing to
    // remove, and a second call does nothing.
    agent.slot_ = -1;
    if (!crowd_ || slot < 0 || slot >= static_cast<int>(agents_.size())) return;
    backend_.crowdRemove(crowd_, slot);
    agents_[static_cast<size_t>(slot)].reset();
}

// Returns a copy, so callers may detach agents while they loop over it.
std::vector<Ref<NavMeshAgent>> NavMeshCrowd::members() const {
    std::vector<Ref<NavMeshAgent>> out;
    for (const auto& ref : agents_)
        if (ref) out.push_back(ref);
    return out;
}

bool NavMeshCrowd::agentState(const NavMeshAgent& agent, NavAgentState& state) const {
    if (!crowd_ || agent.slot_ < 0) return false;
    return backend_.crowdAgent(crowd_, agent.slot_, &state) != 0;
}

// The agent's destination fields change only once the backend has taken the request, so a failed
// call leaves the former destination in place. What is stored is the point on the mesh, not the
// raw target.
bool NavMeshCrowd::requestTarget(NavMeshAgent& agent, const Vec3& target) {
    if (!crowd_ || agent.slot_ < 0) return false;
    NavPolygon polygon = 0;
    Vec3 onMesh;
    bool partial = false;
    if (!data_->nearest(target, data_->reach(), agent.areaMask, polygon, onMesh)) {
        // The target lies on an area the agent may not enter: it walks as near as it can get.
        Vec3 outside;
        if (!data_->nearest(target, data_->reach(), NavMesh::AllAreas, polygon, outside))
            return false;
        NavMeshPath path = data_->path(agent.nextPosition(), outside, agent.areaMask);
        if (path.corners.empty()) return false;
        // The path gives points, not polygons, so its last corner is looked up again, in a box so
        // small that it can only find the mesh right beside that corner.
        DetourPoint tight{0.05f, 0.5f, 0.05f};
        if (!data_->nearest(path.corners.back(), tight, agent.areaMask, polygon, onMesh))
            return false;
        partial = true;
    }
    DetourPoint point = toDetour(onMesh);
    if (!backend_.crowdRequestTarget(crowd_, agent.slot_, polygon, point.data())) return false;
    agent.destination_ = onMesh;
    agent.hasDestination_ = true;
    agent.arrived_ = false;
    agent.partial_ = partial;
    return true;
}

void NavMeshCrowd::resetTarget(NavMeshAgent& agent) {
    if (!crowd_ || agent.slot_ < 0) return;
    backend_.crowdResetTarget(crowd_, agent.slot_);
    backend_.crowdHalt(crowd_, agent.slot_);
}

// Compares against what the crowd holds now, so an unchanged agent costs no write. The two query
// ranges need no test of their own because they follow from the radius.
void NavMeshCrowd::syncParams(NavMeshAgent& agent) {
    NavAgentState state;
    if (!agentState(agent, state)) return;
    NavAgentParams wanted = paramsOf(agent);
    const NavAgentParams& now = state.params;
    bool filterChanged = wanted.queryFilterType != now.queryFilterType;
    wanted.updateFlags = now.updateFlags;  // the avoidance switch is steerAvoidance's
    if (wanted.radius != now.radius || wanted.height != now.height ||
        wanted.maxAcceleration != now.maxAcceleration || wanted.maxSpeed != now.maxSpeed ||
        filterChanged)
        backend_.crowdSetParams(crowd_, agent.slot_, &wanted);
    // A path found for the old mask may cross areas the new one shuts out.
    if (filterChanged && agent.hasDestination_ && !agent.arrived_)
        requestTarget(agent, agent.destination_);
}

// A transform away from the position last written was moved from outside. The agent is taken out
// and added again at the new place, which frees its slot first and so works in a full crowd too.
void NavMeshCrowd::followTransform(NavMeshAgent& agent) {
    Vec3 position = agent.transform().position();
    if (Vec3::distance(position, agent.writtenPosition_) <= kMovedByHand) return;
    bool walking = agent.hasDestination_ && !agent.arrived_;
    Vec3 target = agent.destination_;
    remove(agent);
    if (!add(agent, position)) return;  // moved off the mesh: the agent stays off it
    // The owner's placement stands until the crowd moves the agent.
    NavAgentState state;
    // Recording the crowd's own point makes the last pass of `step` see no movement. An agent
    // placed at height 1.2 over a mesh at 1.0 thus keeps 1.2 until it walks.
    if (agentState(agent, state)) agent.crowdPosition_ = fromDetour(state.position);
    agent.writtenPosition_ = position;
    if (walking) requestTarget(agent, target);
}

void NavMeshCrowd::steerAvoidance(NavMeshAgent& agent, const NavAgentState& state) {
    // Avoidance steers round walls as well as walkers: with nobody near, or on the last steps to
    // a goal by a wall, it would only slow the walker down.
    bool wanted = state.neighbours > 0 && distanceToEnd(state) > state.params.radius * 2;
    bool now = state.params.updateFlags & kNavObstacleAvoidance;
    if (wanted == now) return;
    NavAgentParams params = state.params;
    // The flag is known to differ from the wanted one here, so flipping it sets it right and
    // leaves the other flags alone.
    params.updateFlags = static_cast<unsigned char>(params.updateFlags ^ kNavObstacleAvoidance);
    backend_.crowdSetParams(crowd_, agent.slot_, &params);
}

// True only in the sub-step where the agent arrives. A first search does not count, as there is no
// path to measure yet; a replan does.
bool NavMeshCrowd::checkArrival(NavMeshAgent& agent, const NavAgentState& state) {
    if (!agent.hasDestination_ || agent.arrived_) return false;
    if (!(state.target == NavTargetState::Valid || (searching(state) && state.targetReplan)))
        return false;
    float remaining = distanceToEnd(state);
    float stopping = sane(agent.stoppingDistance, 0, 0);
    // A stopping distance of 0 arrives within 0.1 and one of 2 within 2. An end still out of sight
    // is infinitely far and never passes.
    if (remaining > std::max(stopping, kArrival)) return false;

    agent.arrived_ = true;
    agent.partial_ = agent.partial_ || state.partial;
    // Kept because the target is reset below, and `remainingDistance` measures to this point
    // afterwards.
    agent.pathEnd_ = fromDetour(state.corridorEnd);
    // With a stopping distance the agent halts where it is; without one it is set on the end,
    // before the target is cleared.
    if (stopping <= 0) backend_.crowdPlaceAtEnd(crowd_, agent.slot_);
    backend_.crowdResetTarget(crowd_, agent.slot_);
    backend_.crowdHalt(crowd_, agent.slot_);
    return true;
}

// Measures along the whole corridor, whereas `distanceToEnd` sees only the next corners. It is 0
// without a destination and infinite after a failed search or during a first one.
float NavMeshCrowd::remainingDistance(const NavMeshAgent& agent) const {
    NavAgentState state;
    if (!agentState(agent, state) || !agent.hasDestination_) return 0;
    if (agent.arrived_) return Vec3::distance(fromDetour(state.position), agent.pathEnd_);
    if (state.target == NavTargetState::Failed || (searching(state) && !state.targetReplan))
        return std::numeric_limits<float>::infinity();
    const NavPolygon* corridor = nullptr;
    int count = backend_.crowdCorridor(crowd_, agent.slot_, &corridor);
    std::vector<Vec3> corners = data_->corners(fromDetour(state.corridorStart),
                                               fromDetour(state.corridorEnd), corridor, count);
    float total = 0;
    Vec3 from = fromDetour(state.position);
    for (const Vec3& corner : corners) {
        total += Vec3::distance(from, corner);
        from = corner;
    }
    return total;
}

void NavMeshCrowd::step(float seconds) {
    if (!crowd_ || !std::isfinite(seconds) || seconds <= 0) return;
    // An empty handle whose slot the backend still fills belongs to a destroyed agent, which would
    // otherwise go on taking up room in the crowd.
    for (size_t slot = 0; slot < agents_.size(); ++slot) {
        NavAgentState state;
        if (!agents_[slot] && backend_.crowdAgent(crowd_, static_cast<int>(slot), &state))
            backend_.crowdRemove(crowd_, static_cast<int>(slot));
    }
    // Loops over a copy because `followTransform` may put an agent into a later slot, where a loop
    // over `agents_` would meet it again.
    for (const auto& ref : members()) {
        if (!ref) continue;
        syncParams(*ref);
        followTransform(*ref);
    }
    // A frame of 0.12 s gives 3 steps of 0.04 s; one of 1 s is held to 8 steps of 0.125 s.
    int steps = std::clamp(static_cast<int>(std::ceil(seconds / kLongestStep)), 1, kMostSteps);
    float each = seconds / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        backend_.crowdUpdate(crowd_, each);
        for (const auto& ref : agents_) {
            if (!ref) continue;
            // One look at the agent serves both, unless its arrival changed it.
            NavAgentState state;
            if (!agentState(*ref, state)) continue;
            // Arrival halts the agent and may move it, so the state is read afresh before
            // avoidance is judged.
            if (checkArrival(*ref, state) && !agentState(*ref, state)) continue;
            steerAvoidance(*ref, state);
        }
    }
    for (const auto& ref : agents_) {
        NavMeshAgent* agent = ref.get();
        NavAgentState state;
        if (!agent || !agentState(*agent, state)) continue;
        Vec3 now = fromDetour(state.position);
        if (Vec3::distance(now, agent->crowdPosition_) <= kMovedByCrowd) continue;
        agent->crowdPosition_ = now;
        agent->transform().setPosition(now);
        // Read back instead of copying `now`, so that any rounding inside the transform is not
        // taken for a move by hand.
        agent->writtenPosition_ = agent->transform().position();
    }
}

}  // namespace engine
