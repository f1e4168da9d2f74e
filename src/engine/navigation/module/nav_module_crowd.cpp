/*
 * These exported functions put a Detour crowd behind an opaque handle and exchange plain engine
 * structs with the caller. A crowd is created on a mesh, agents are added and named by slot,
 * targets are requested, and update then moves them all; state and corridor are read back
 * afterwards. Apart from free, the functions expect a non-null crowd.
 */
#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <cstring>

#include "engine/navigation/module/nav_module_mesh.h"

using engine::NavAgentParams;
using engine::NavAgentState;
using engine::NavBackendCrowd;
using engine::NavBackendMesh;
using engine::NavPolygon;

// The engine's constants mirror Detour's, and flags and states cross over as bare numbers, so a
// mismatch has to stop the build.
static_assert(engine::kNavCrowdFilters == DT_CROWD_MAX_QUERY_FILTER_TYPE);
static_assert(engine::kNavAgentCorners == DT_CROWDAGENT_MAX_CORNERS);
static_assert(engine::kNavCornerIsEnd == DT_STRAIGHTPATH_END);
static_assert(engine::kNavAnticipateTurns == DT_CROWD_ANTICIPATE_TURNS &&
              engine::kNavObstacleAvoidance == DT_CROWD_OBSTACLE_AVOIDANCE &&
              engine::kNavOptimizeVisibility == DT_CROWD_OPTIMIZE_VIS &&
              engine::kNavOptimizeTopology == DT_CROWD_OPTIMIZE_TOPO);
// Velocity is the last of Detour's target states, so a state added or removed ahead of it shifts
// the number and fails here. The cast in vantaro_nav_crowd_agent relies on this.
static_assert(static_cast<int>(engine::NavTargetState::Velocity) == DT_CROWDAGENT_TARGET_VELOCITY);

struct engine::NavBackendCrowd {
    dtCrowd* crowd = nullptr;
};

namespace {

// The engine's agent parameters and Detour's carry the same fields under the same names.
template <class To, class From>
To convertAgentParams(const From& in) {
    // Fields not copied below stay zero, such as Detour's userData. A new parameter needs a line
    // here or it is lost in both directions.
    To out{};
    out.radius = in.radius;
    out.height = in.height;
    out.maxAcceleration = in.maxAcceleration;
    out.maxSpeed = in.maxSpeed;
    out.collisionQueryRange = in.collisionQueryRange;
    out.pathOptimizationRange = in.pathOptimizationRange;
    out.separationWeight = in.separationWeight;
    out.updateFlags = in.updateFlags;
    out.obstacleAvoidanceType = in.obstacleAvoidanceType;
    out.queryFilterType = in.queryFilterType;
    return out;
}

dtCrowdAgentParams toDetour(const NavAgentParams& in) {
    return convertAgentParams<dtCrowdAgentParams>(in);
}

NavAgentParams fromDetour(const dtCrowdAgentParams& in) {
    return convertAgentParams<NavAgentParams>(in);
}

}  // namespace

VANTARO_NAV_EXPORT NavBackendCrowd* vantaro_nav_crowd_create(NavBackendMesh* mesh, int maxAgents,
                                                             float widestRadius) {
    dtCrowd* crowd = dtAllocCrowd();
    // The crowd keeps using the mesh, which must outlive it. The widest radius also sizes the
    // search that places agents: 0.5 looks 1 unit to each side and 0.75 up and down.
    if (!crowd || !crowd->init(maxAgents, widestRadius, mesh->mesh)) {
        dtFreeCrowd(crowd);
        return nullptr;
    }
    // Only preset 0 is tuned, so agents with another obstacleAvoidanceType keep Detour's defaults.
    // Seven divisions on two rings plus the centre make 15 samples, over three passes at most 45
    // per agent.
    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 7;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 3;
    crowd->setObstacleAvoidanceParams(0, &avoidance);
    return new NavBackendCrowd{crowd};
}

VANTARO_NAV_EXPORT void vantaro_nav_crowd_free(NavBackendCrowd* crowd) {
    if (!crowd) return;
    dtFreeCrowd(crowd->crowd);
    delete crowd;
}

VANTARO_NAV_EXPORT void vantaro_nav_crowd_set_filter(NavBackendCrowd* crowd, int filter,
                                                     int areaMask) {
    // An index out of range yields null and is ignored. The filter is replaced whole and serves
    // the agents whose queryFilterType is this index.
    if (dtQueryFilter* editable = crowd->crowd->getEditableFilter(filter))
        *editable = engine::nav_module::filterFor(areaMask);
}

VANTARO_NAV_EXPORT int vantaro_nav_crowd_add(NavBackendCrowd* crowd, const float* position,
                                             const NavAgentParams* params) {
    dtCrowdAgentParams detour = toDetour(*params);
    // Returns the agent's slot, or -1 when all slots are taken. A position with no mesh nearby
    // still gets a slot, and the agent then reads as not onMesh.
    return crowd->crowd->addAgent(position, &detour);
}

VANTARO_NAV_EXPORT void vantaro_nav_crowd_remove(NavBackendCrowd* crowd, int slot) {
    // A later add may hand out the same slot, so a kept number can come to mean another agent.
    crowd->crowd->removeAgent(slot);
}

VANTARO_NAV_EXPORT int vantaro_nav_crowd_request_target(NavBackendCrowd* crowd, int slot,
                                                        NavPolygon polygon, const float* point) {
    // Nonzero means the request was accepted, not that the point can be reached; the path is
    // worked out in later updates. A zero polygon is refused.
    return crowd->crowd->requestMoveTarget(slot, polygon, point);
}

VANTARO_NAV_EXPORT void vantaro_nav_crowd_reset_target(NavBackendCrowd* crowd, int slot) {
    crowd->crowd->resetMoveTarget(slot);
}

VANTARO_NAV_EXPORT void vantaro_nav_crowd_halt(NavBackendCrowd* crowd, int slot) {
    // Clearing the current, desired and avoidance-adjusted velocities stops the agent at once
    // instead of braking within maxAcceleration. The target stays, so the next update can set it
    // moving again.
    if (dtCrowdAgent* state = crowd->crowd->getEditableAgent(slot)) {
        dtVset(state->vel, 0, 0, 0);
        dtVset(state->dvel, 0, 0, 0);
        dtVset(state->nvel, 0, 0, 0);
    }
}

VANTARO_NAV_EXPORT void vantaro_nav_crowd_place_at_end(NavBackendCrowd* crowd, int slot) {
    if (dtCrowdAgent* state = crowd->crowd->getEditableAgent(slot)) {
        // The position must be copied first because the reset reads it. The corridor shrinks to
        // its last polygon, with start and end both at the agent; for a partial path that end is
        // short of the requested target.
        dtVcopy(state->npos, state->corridor.getTarget());
        state->corridor.reset(state->corridor.getLastPoly(), state->npos);
    }
}

VANTARO_NAV_EXPORT void vantaro_nav_crowd_set_params(NavBackendCrowd* crowd, int slot,
                                                     const NavAgentParams* params) {
    dtCrowdAgentParams detour = toDetour(*params);
    // Replaces the full parameter set, so the caller must also fill in the values that do not
    // change.
    crowd->crowd->updateAgentParameters(slot, &detour);
}

VANTARO_NAV_EXPORT void vantaro_nav_crowd_update(NavBackendCrowd* crowd, float seconds) {
    crowd->crowd->update(seconds, nullptr);
}

VANTARO_NAV_EXPORT int vantaro_nav_crowd_agent(const NavBackendCrowd* crowd, int slot,
                                               NavAgentState* out) {
    const dtCrowdAgent* state = crowd->crowd->getAgent(slot);
    // On a return of 0 the output is left untouched.
    if (!state || !state->active) return 0;
    // An agent crossing an off-mesh connection still counts as on the mesh.
    out->onMesh = state->state != DT_CROWDAGENT_STATE_INVALID;
    out->partial = state->partial;
    out->targetReplan = state->targetReplan;
    out->target = static_cast<engine::NavTargetState>(state->targetState);
    out->neighbours = state->nneis;
    dtVcopy(out->position, state->npos);
    dtVcopy(out->velocity, state->vel);
    dtVcopy(out->corridorStart, state->corridor.getPos());
    dtVcopy(out->corridorEnd, state->corridor.getTarget());
    out->cornerCount = state->ncorners;
    // The arrays are copied whole, but only the first cornerCount entries are current: with two
    // corners, six floats and two flags.
    std::memcpy(out->corners, state->cornerVerts, sizeof out->corners);
    std::memcpy(out->cornerFlags, state->cornerFlags, sizeof out->cornerFlags);
    out->params = fromDetour(state->params);
    return 1;
}

VANTARO_NAV_EXPORT int vantaro_nav_crowd_corridor(const NavBackendCrowd* crowd, int slot,
                                                  const NavPolygon** polygons) {
    const dtCrowdAgent* state = crowd->crowd->getAgent(slot);
    if (!state || !state->active) {
        *polygons = nullptr;
        return 0;
    }
    *polygons = state->corridor.getPath();
    // The caller gets a pointer to the corridor's own array, not a copy, so it must be read before
    // the next update, removal or free.
    return state->corridor.getPathCount();
}
