/*
 * Ties a built mesh to the crowd that walks it and decides which agents belong to that crowd. New
 * mesh data replaces the crowd, so agents are detached first and then attached again with their
 * destinations. Attaching and detaching keep the agent's surface, slot and walking flags in step
 * with the crowd.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_crowd.h"
#include "engine/navigation/nav_mesh_registry.h"

namespace engine {

NavMeshSurface::NavMeshSurface() = default;

NavMeshSurface::~NavMeshSurface() {
    // Agents may outlive the surface, so their handles to it are cleared while the crowd can still
    // list them.
    if (crowd_)
        for (const auto& agent : crowd_->members())
            agent->surface_.reset();
}

bool NavMeshSurface::BuildNavMesh() {
    auto built = buildNavMeshData(sources, volumes, settings);
    // A failed build is passed on too: the old mesh is dropped and its agents end up detached.
    setData(built);
    return built != nullptr;
}

void NavMeshSurface::setData(std::shared_ptr<const NavMeshData> data) {
    struct Walker {
        Ref<NavMeshAgent> agent;
        bool walking;
        Vec3 target;
    };
    // Noted before detaching, which clears the destination flags.
    std::vector<Walker> walkers;
    if (crowd_)
        for (const auto& agent : crowd_->members())
            walkers.push_back(
                {agent, agent->hasDestination_ && !agent->arrived_, agent->destination_});
    for (auto& walker : walkers)
        detach(*walker.agent);
    data_ = std::move(data);
    rebuildCrowd();
    for (auto& walker : walkers) {
        if (!walker.agent || !attach(*walker.agent, walker.agent->transform().position())) continue;
        if (walker.walking) walker.agent->SetDestination(walker.target);
    }
    attachWaitingAgents();
}

void NavMeshSurface::rebuildCrowd() {
    // The old crowd goes even when there is no new mesh, as it is bound to the old one.
    crowd_.reset();
    if (!data_) return;
    crowd_ = std::make_unique<NavMeshCrowd>(data_, maxAgents);
    if (!crowd_->valid()) {
        Log::warning("NavMesh: the crowd could not be made; agents stay off the mesh");
        crowd_.reset();
    }
}

bool NavMeshSurface::attach(NavMeshAgent& agent, const Vec3& position) {
    // Leaves the former surface before trying this one, so a failed attach ends with the agent on
    // neither.
    if (agent.surface_) agent.surface_->detach(agent);
    if (!crowd_ || !crowd_->add(agent, position)) return false;
    agent.surface_ = this;
    agent.hasDestination_ = false;
    agent.arrived_ = false;
    agent.crowdPosition_ = agent.nextPosition();
    // Snaps the transform to the mesh; the position is then read back so that the next step does
    // not mistake the snap for a move by hand.
    agent.transform().setPosition(agent.crowdPosition_);
    agent.writtenPosition_ = agent.transform().position();
    return true;
}

void NavMeshSurface::detach(NavMeshAgent& agent) {
    if (crowd_) crowd_->remove(agent);
    agent.slot_ = -1;
    agent.surface_.reset();
    agent.hasDestination_ = false;
    agent.arrived_ = false;
}

void NavMeshSurface::attachWaitingAgents() {
    // Only the active surface collects waiting agents.
    if (!crowd_ || !isActiveAndEnabled() || NavMesh::active() != this) return;
    for (NavMeshAgent* agent : Runtime::get().findObjectsOfType<NavMeshAgent>())
        if (agent->isActiveAndEnabled() && !agent->isOnNavMesh())
            attach(*agent, agent->transform().position());
}

void NavMeshSurface::onEnable() {
    enabledSurfaces().emplace_back(this);
    attachWaitingAgents();
}

void NavMeshSurface::onDisable() {
    auto& surfaces = enabledSurfaces();
    // Also drops the handles of surfaces already destroyed.
    surfaces.erase(std::remove_if(surfaces.begin(), surfaces.end(),
                                  [this](const Ref<NavMeshSurface>& s) { return !s || s == this; }),
                   surfaces.end());
    // The mesh and the crowd stay, so enabling again needs no build, but detached agents lose
    // their destinations.
    if (crowd_)
        for (const auto& agent : crowd_->members())
            detach(*agent);
}

void NavMeshSurface::update() {
    step(Runtime::get().deltaTime());
}

void NavMeshSurface::step(float seconds) {
    if (crowd_) crowd_->step(seconds);
}

}  // namespace engine
