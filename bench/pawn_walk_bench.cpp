#include <benchmark/benchmark.h>

#include <vector>

#include "characters/pawn/pawn_locomotion_controller.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/world/animator.h"
#include "house/house_scenes.h"
#include "house/member_animator_controllers.h"

namespace {

using engine::Vec3;

Vec3 randomPoint(Vec3 center, float half) {
    for (;;) {
        Vec3 guess{center.x + engine::Random::Range(-half, half), 0,
                   center.z + engine::Random::Range(-half, half)};
        engine::NavMeshHit hit;
        if (engine::NavMesh::SamplePosition(guess, hit, 1, engine::NavMesh::AllAreas))
            return hit.position;
    }
}

// Pawns with the member animator walking the house; each arrival sends the pawn on.
void BM_PawnsWalkingInTheHouse(benchmark::State& state) {
    engine::Runtime::reset();
    engine::Random::seed(7);
    auto& rt = engine::Runtime::get();
    rt.setFixedDelta(1.0f / 60.0f);
    house::registerMemberAnimatorControllers();
    house::buildHouseContent(house::houseSceneNames().front());
    rt.frame();
    Vec3 middle{10, 0, 10};
    std::vector<core::PawnLocomotionController*> pawns;
    for (int i = 0; i < state.range(0); ++i) {
        auto* object = engine::GameObject::create("Pawn");
        object->setActive(false);
        object->transform().localPosition = randomPoint(middle, 30);
        object->addComponent<engine::NavMeshAgent>();
        object->addComponent<engine::Animator>()->setController(
            engine::AnimatorController::load(house::kMemberController));
        pawns.push_back(object->addComponent<core::PawnLocomotionController>());
        object->setActive(true);
    }
    auto retarget = [&] {
        for (auto* pawn : pawns)
            if (pawn->hasNotifiedReached) pawn->MoveTo(randomPoint(middle, 30), 0.0f);
    };
    retarget();
    rt.runFrames(60);
    for (auto _ : state) {
        rt.frame();
        state.PauseTiming();
        retarget();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pawns.size()));
    engine::Runtime::reset();
}

}  // namespace

// Goal: well under a 60th of a second a frame for 30 pawns.
BENCHMARK(BM_PawnsWalkingInTheHouse)->Arg(30)->Unit(benchmark::kMillisecond);
