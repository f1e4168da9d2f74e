/*
 * Gives the pawn tests a flat navigation mesh, a fixed time step and a ready-made pawn. SetUp has
 * to run before spawnPawn, which loads the controller registered there, and time then moves only
 * through frames.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "characters/pawn/pawn_locomotion_controller.h"
#include "club/house/member_animator_controllers.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/world/animator.h"

// A pawn that counts the arrival events it sends.
class CountingPawn : public core::PawnLocomotionController {
  public:
    int reachedEvents = 0;

  protected:
    // Replaces the base class's sending, so an arrival is counted here and goes no further.
    void SendReachedEvent() override { ++reachedEvents; }
};

// A 20 by 20 floor with a member pawn on it, one frame a sixtieth of a second.
class PawnTest : public ::testing::Test {
  protected:
    using Vec3 = engine::Vec3;
    using Quat = engine::Quat;

    void SetUp() override {
        engine::Runtime::get().setFixedDelta(1.0f / 60.0f);
        house::registerMemberAnimatorControllers();
        auto* surface =
            engine::GameObject::create("NavMesh")->addComponent<engine::NavMeshSurface>();
        surface->sources = {engine::NavMeshBuildSource::box({}, {20, 0.1f, 20}, 0)};
        // A failed assertion in SetUp makes GoogleTest skip the test body, so no test walks on a
        // missing mesh.
        ASSERT_TRUE(surface->BuildNavMesh());
    }

    // The object stays inactive until agent, animator, controller and pawn are in place, so
    // activation finds them complete. The default height of 0.05 is the top of the floor, a box
    // 0.1 high.
    CountingPawn* spawnPawn(Vec3 at = {0, 0.05f, 0}) {
        auto* object = engine::GameObject::create("Pawn");
        object->setActive(false);
        object->transform().localPosition = at;
        object->addComponent<engine::NavMeshAgent>();
        auto* animator = object->addComponent<engine::Animator>();
        animator->setController(engine::AnimatorController::load(house::kMemberController));
        auto* pawn = object->addComponent<CountingPawn>();
        object->setActive(true);
        return pawn;
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine::Runtime::get().frame();
    }

    // Dereferences without a check, so the pawn must have an animator.
    static engine::Animator& animatorOf(core::PawnLocomotionController& pawn) {
        return *pawn.m_animator.get();
    }
};
