#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/navigation/nav_mesh_build.h"

namespace engine {

class NavMeshAgent;
class NavMeshData;
class NavMeshCrowd;

// Holds a navigation mesh and moves the agents on it: each frame the crowd steers every agent
// along its path, around the others, and writes the agents' positions into their transforms.
// While enabled it is the mesh of the static queries (the last one enabled wins).
class NavMeshSurface : public Component {
  public:
    NavMeshBuildSettings settings;
    std::vector<NavMeshBuildSource> sources;
    std::vector<NavMeshAreaVolume> volumes;
    // The most agents the crowd moves at once.
    int maxAgents = 128;

    NavMeshSurface();
    ~NavMeshSurface() override;

    // Builds the mesh from the sources and volumes; agents already on the surface are placed on
    // the new mesh and keep their destinations. False, and no mesh, when nothing is walkable.
    bool BuildNavMesh();
    // Takes a mesh built elsewhere (none removes the mesh).
    void setData(std::shared_ptr<const NavMeshData> data);
    const NavMeshData* data() const { return data_.get(); }
    bool hasData() const { return data_ != nullptr; }

    void onEnable() override;
    void onDisable() override;
    void update() override;
    // Moves the agents by that many seconds (the frame update calls it with the frame's time).
    void step(float seconds);

  private:
    friend class NavMeshAgent;
    bool attach(NavMeshAgent& agent, const Vec3& position);
    void detach(NavMeshAgent& agent);
    void attachWaitingAgents();
    void rebuildCrowd();

    std::shared_ptr<const NavMeshData> data_;
    std::unique_ptr<NavMeshCrowd> crowd_;
};

}  // namespace engine
