#pragma once

#include "engine/core/object.h"
#include "engine/navigation/nav_mesh.h"

namespace engine {

struct NavAgentState;
class NavMeshCrowd;
class NavMeshSurface;

// A walker on the active navigation mesh. Enabling it places it on the mesh near its
// transform; the surface's crowd then walks it to its destination, steering round the other
// agents, and sets its transform's position whenever it moves. Its rotation is left to its
// owner. Moving the transform by hand places the agent at the mesh point nearest the new
// position; the transform keeps the owner's placement until the agent moves again.
class NavMeshAgent : public Component {
  public:
    float speed = 3.5f;
    float acceleration = 8.0f;
    // Degrees a second, for the owner that turns the body; the agent itself never turns it.
    float angularSpeed = 120.0f;
    float radius = 0.5f;
    float height = 2.0f;
    // The agent stops once its path's end is this close; at 0 it stops on the end itself.
    float stoppingDistance = 0;
    int areaMask = NavMesh::AllAreas;

    ~NavMeshAgent() override;

    // Asks for a path to the target (the mesh point near it); false for a point that is not
    // finite, for a target off the mesh and while the agent is not on the mesh.
    bool SetDestination(const Vec3& target);
    // The target last given; the agent's position when it has none.
    Vec3 destination() const;
    // Drops the path: the agent slows to a stop where it is.
    void ResetPath();
    // Puts the agent on the mesh point nearest `position`, without a path; false when there is
    // none within reach (the agent stays as it was).
    bool Warp(const Vec3& position);
    // A path from the agent's position for its area mask.
    NavMeshPath CalculatePath(const Vec3& target) const;

    bool isOnNavMesh() const;
    bool hasPath() const;
    // The path is still being searched.
    bool pathPending() const;
    // Along the path to its end; infinite while the path is pending, 0 without a path.
    float remainingDistance() const;
    NavMeshPathStatus pathStatus() const;
    Vec3 velocity() const;
    Vec3 nextPosition() const;

    void onEnable() override;
    void onDisable() override;

  private:
    friend class NavMeshSurface;
    friend class NavMeshCrowd;
    NavMeshCrowd* crowd() const;
    bool crowdState(NavAgentState& state) const;

    Ref<NavMeshSurface> surface_;
    int slot_ = -1;
    Vec3 writtenPosition_;  // the transform's position as the agent last saw it
    Vec3 crowdPosition_;    // the crowd's position for the agent, as last written
    Vec3 destination_;
    Vec3 pathEnd_;
    bool hasDestination_ = false;
    bool arrived_ = false;
    bool partial_ = false;
};

}  // namespace engine
