#pragma once

// The crowd of one surface, held in the navigation module (only the navigation sources include
// this header).

#include <array>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/navigation/nav_mesh_data.h"

namespace engine {

class NavMeshAgent;

class NavMeshCrowd {
  public:
    NavMeshCrowd(std::shared_ptr<const NavMeshData> data, int maxAgents);
    ~NavMeshCrowd();
    NavMeshCrowd(const NavMeshCrowd&) = delete;
    NavMeshCrowd& operator=(const NavMeshCrowd&) = delete;

    bool valid() const { return crowd_ != nullptr; }
    const NavMeshData& data() const { return *data_; }

    // Adds the agent at the mesh point nearest `position`; false when there is none in reach.
    bool add(NavMeshAgent& agent, const Vec3& position);
    void remove(NavMeshAgent& agent);
    // Every agent in the crowd, alive or not.
    std::vector<Ref<NavMeshAgent>> members() const;
    bool requestTarget(NavMeshAgent& agent, const Vec3& target);
    void resetTarget(NavMeshAgent& agent);
    void step(float seconds);

    // The agent's state in the crowd; false while it has none.
    bool agentState(const NavMeshAgent& agent, NavAgentState& state) const;
    float remainingDistance(const NavMeshAgent& agent) const;

  private:
    int filterSlot(int areaMask);
    NavAgentParams paramsOf(const NavMeshAgent& agent);
    void syncParams(NavMeshAgent& agent);
    void followTransform(NavMeshAgent& agent);
    // True when the agent arrived now (its crowd state then changed).
    bool checkArrival(NavMeshAgent& agent, const NavAgentState& state);
    void steerAvoidance(NavMeshAgent& agent, const NavAgentState& state);

    std::shared_ptr<const NavMeshData> data_;
    const NavBackend& backend_;
    NavBackendCrowd* crowd_ = nullptr;
    std::vector<Ref<NavMeshAgent>> agents_;
    std::array<int, kNavCrowdFilters> filterMasks_{};
    int filterCount_ = 0;
};

}  // namespace engine
