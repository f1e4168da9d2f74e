#pragma once

// The plain functions of the navigation module (libvantaro_navigation.so), the one place that
// calls Recast and Detour. The engine opens the module with the first mesh it builds, so a start
// that never walks anyone does not load those libraries. Only plain types cross this line.

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

struct NavBackendMesh;
struct NavBackendCrowd;
using NavPolygon = std::uint32_t;

constexpr int kNavCrowdFilters = 16;
constexpr int kNavAgentCorners = 4;

// A corner's flag: the corner is the end of the path.
constexpr unsigned char kNavCornerIsEnd = 0x02;

// Agent update flags.
constexpr unsigned char kNavAnticipateTurns = 1;
constexpr unsigned char kNavObstacleAvoidance = 2;
constexpr unsigned char kNavOptimizeVisibility = 8;
constexpr unsigned char kNavOptimizeTopology = 16;

// An agent's request for a target.
enum class NavTargetState : unsigned char {
    None,
    Failed,
    Valid,
    Requesting,
    WaitingForQueue,
    WaitingForPath,
    Velocity
};

// Triangles voxelised on a grid; volumes mark areas over the walkable cells.
struct NavBuildInput {
    const float* vertices = nullptr;  // nine a triangle
    const unsigned char* areas = nullptr;
    int triangleCount = 0;
    const float* volumeBoxes = nullptr;  // low and high corners, six a volume
    const unsigned char* volumeAreas = nullptr;
    int volumeCount = 0;
    float low[3] = {}, high[3] = {};
    float cell = 0, cellHeight = 0;
    int width = 0, depth = 0;
    int walkableHeight = 0, walkableClimb = 0, walkableRadius = 0;
    int minRegion = 0, mergeRegion = 0, maxEdge = 0;
    float agentHeight = 0, agentRadius = 0, agentClimb = 0;
};

struct NavAgentParams {
    float radius = 0, height = 0, maxAcceleration = 0, maxSpeed = 0;
    float collisionQueryRange = 0, pathOptimizationRange = 0, separationWeight = 0;
    unsigned char updateFlags = 0;
    unsigned char obstacleAvoidanceType = 0;
    unsigned char queryFilterType = 0;
};

// One crowd agent as it stands after the last update.
struct NavAgentState {
    bool onMesh = false;
    bool partial = false;
    bool targetReplan = false;
    NavTargetState target = NavTargetState::None;
    int neighbours = 0;
    float position[3] = {};
    float velocity[3] = {};
    // Where the agent's corridor starts and ends.
    float corridorStart[3] = {};
    float corridorEnd[3] = {};
    int cornerCount = 0;
    float corners[kNavAgentCorners * 3] = {};
    unsigned char cornerFlags[kNavAgentCorners] = {};
    NavAgentParams params;
};

// Outcomes of a path search.
constexpr int kNavPathFailed = 0;
constexpr int kNavPathFound = 1;
constexpr int kNavPathPartial = 2;

extern "C" {
// Null and the reason in `error` when the geometry cannot become a mesh.
using NavBuildMeshFn = NavBackendMesh* (*)(const NavBuildInput* input, const char** error);
using NavFreeMeshFn = void (*)(NavBackendMesh* mesh);
// The polygon nearest the point inside the half sizes on the areas of the mask; 0 when none.
using NavNearestFn = int (*)(const NavBackendMesh* mesh, const float* point, const float* half,
                             int areaMask, NavPolygon* polygon, float* onMesh);
// The polygon's area, or -1.
using NavAreaOfFn = int (*)(const NavBackendMesh* mesh, NavPolygon polygon);
using NavFindPathFn = int (*)(const NavBackendMesh* mesh, NavPolygon start, NavPolygon end,
                              const float* from, const float* to, int areaMask,
                              NavPolygon* polygons, int maxPolygons, int* count);
using NavClosestPointFn = int (*)(const NavBackendMesh* mesh, NavPolygon polygon,
                                  const float* point, float* closest);
// The corners of the path through the polygons, three floats each; -1 when it fails.
using NavStraightPathFn = int (*)(const NavBackendMesh* mesh, const float* from, const float* to,
                                  const NavPolygon* polygons, int count, float* corners,
                                  int maxCorners);

using NavCrowdCreateFn = NavBackendCrowd* (*)(NavBackendMesh* mesh, int maxAgents,
                                              float widestRadius);
using NavCrowdFreeFn = void (*)(NavBackendCrowd* crowd);
using NavCrowdSetFilterFn = void (*)(NavBackendCrowd* crowd, int filter, int areaMask);
// The agent's slot, or -1 when the crowd is full.
using NavCrowdAddFn = int (*)(NavBackendCrowd* crowd, const float* position,
                              const NavAgentParams* params);
using NavCrowdSlotFn = void (*)(NavBackendCrowd* crowd, int slot);
using NavCrowdRequestFn = int (*)(NavBackendCrowd* crowd, int slot, NavPolygon polygon,
                                  const float* point);
using NavCrowdSetParamsFn = void (*)(NavBackendCrowd* crowd, int slot,
                                     const NavAgentParams* params);
using NavCrowdUpdateFn = void (*)(NavBackendCrowd* crowd, float seconds);
// 0 for a slot without an agent.
using NavCrowdAgentFn = int (*)(const NavBackendCrowd* crowd, int slot, NavAgentState* state);
// The polygons of the agent's corridor (owned by the crowd) and their count.
using NavCrowdCorridorFn = int (*)(const NavBackendCrowd* crowd, int slot,
                                   const NavPolygon** polygons);
}

// The module's functions, bound by name (each is exported as "vantaro_nav_" and the field's
// name in snake case).
struct NavBackend {
    NavBuildMeshFn buildMesh = nullptr;
    NavFreeMeshFn freeMesh = nullptr;
    NavNearestFn nearest = nullptr;
    NavAreaOfFn areaOf = nullptr;
    NavFindPathFn findPath = nullptr;
    NavClosestPointFn closestPoint = nullptr;
    NavStraightPathFn straightPath = nullptr;
    NavCrowdCreateFn crowdCreate = nullptr;
    NavCrowdFreeFn crowdFree = nullptr;
    NavCrowdSetFilterFn crowdSetFilter = nullptr;
    NavCrowdAddFn crowdAdd = nullptr;
    NavCrowdSlotFn crowdRemove = nullptr;
    NavCrowdRequestFn crowdRequestTarget = nullptr;
    NavCrowdSlotFn crowdResetTarget = nullptr;
    // Stops the agent where it stands.
    NavCrowdSlotFn crowdHalt = nullptr;
    // Sets the agent on its corridor's end.
    NavCrowdSlotFn crowdPlaceAtEnd = nullptr;
    NavCrowdSetParamsFn crowdSetParams = nullptr;
    NavCrowdUpdateFn crowdUpdate = nullptr;
    NavCrowdAgentFn crowdAgent = nullptr;
    NavCrowdCorridorFn crowdCorridor = nullptr;

    // The module of the running executable (see `fileName`), opened once; null when it or one of
    // its functions is missing (said once in the log).
    static const NavBackend* get();
    // Opens the module at that absolute path; false when it or one of the functions is missing.
    static bool open(const char* path, NavBackend& out);
    // The module's path for the running executable (empty when its folder is unknown).
    static const char* fileName();
    // The module's path for an executable in that folder: beside it (a build folder), else where
    // an install puts it, else beside it again so a failure names that one.
    static std::string fileFor(const std::filesystem::path& executableFolder);
};

}  // namespace engine
