/*
 * Gives locomotion tests a walkable floor, a fixed time step and a captured log. SetUp bakes the
 * floor before a test spawns a character, spawnCharacter assembles the object, and frames moves
 * the runtime on for behaviour that depends on time. Log text gathers in logLines until a test
 * clears it.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/npc/npc_locomotion_controller.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/world/animator.h"

// A 20 by 20 floor, one frame a sixtieth of a second, and house characters built on it.
class NPCLocomotionTest : public ::testing::Test {
  protected:
    using Vec3 = engine::Vec3;
    using Quat = engine::Quat;

    void SetUp() override {
        engine::Runtime::get().setFixedDelta(1.0f / 60.0f);
        auto* surface =
            engine::GameObject::create("NavMesh")->addComponent<engine::NavMeshSurface>();
        surface->sources = {engine::NavMeshBuildSource::box({}, {20, 0.1f, 20}, 0)};
        ASSERT_TRUE(surface->BuildNavMesh());
        sink_ = engine::Log::addSink(
            [this](engine::LogLevel, const std::string& text) { logLines.push_back(text); });
    }

    // The sink captures this fixture, so it has to be removed before the fixture is destroyed, or
    // a later log line would write into a dead object.
    void TearDown() override { engine::Log::removeSink(sink_); }

    // A character object with an agent, an animator without states (triggers stay set until
    // reset) and the locomotion; `Extra` components are added before it wakes.
    template <class... Extra>
    characters::NPCLocomotionController* spawnCharacter(Vec3 at = {0, 0.05f, 0}) {
        auto* object = engine::GameObject::create("Character");
        // Kept inactive while it is put together, so the locomotion wakes with its position,
        // agent, animator and extra components already in place.
        object->setActive(false);
        object->transform().localPosition = at;
        object->addComponent<engine::NavMeshAgent>();
        object->addComponent<engine::Animator>();
        (object->addComponent<Extra>(), ...);
        auto* locomotion = object->addComponent<characters::NPCLocomotionController>();
        object->setActive(true);
        return locomotion;
    }

    static engine::Animator& animatorOf(characters::NPCLocomotionController& locomotion) {
        return *locomotion.m_animator.get();
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine::Runtime::get().frame();
    }

    bool logged(const std::string& part) const {
        // Looks for a part of a line among all lines kept so far, so an old message can satisfy a
        // later check unless the log is cleared between.
        for (const std::string& line : logLines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> logLines;

  private:
    int sink_ = 0;
};
