/*
 * Builds a crowd of animated pawns in the first house and keeps it walking. Each arrival callback
 * sends its pawn on again, so the walking lasts as long as frames are run. The callbacks hold a
 * reference to the WalkingPawns object, which must therefore stay alive and in place while the
 * pawns move.
 */
#include "walking_pawns.h"

#include <memory>

#include "club/house/house_scenes.h"
#include "club/house/member_animator_controllers.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/world/animator.h"
#include "engine/world/sample_content.h"
#include "nav_mesh_points.h"

namespace {

using engine::Vec3;

// The member's controller with the figure's clips: a breathing idle, and the walk blended from
// it by "velocity", stepping with the pawn's footstep operation.
std::shared_ptr<const engine::AnimatorController> bodyController() {
    // Works on a copy, so the loaded controller keeps its own states and clips.
    auto controller = std::make_shared<engine::AnimatorController>(
        *engine::AnimatorController::load(house::kMemberController));
    const auto figure = engine::figureController();
    const engine::AnimatorState& figureMove = figure->layers.front().states[0];
    engine::AnimationClipPtr idle = figureMove.clips[0];
    // The walk clip is copied too, since renaming the events in place would change the figure's
    // clip for its other users.
    auto walk = std::make_shared<engine::AnimationClip>(*figureMove.clips[1]);
    for (engine::AnimationEvent& step : walk->events)
        step.operation = "PlayFootstepSound";
    for (engine::AnimatorState& state : controller->layers.front().states) {
        // The walk state gets both clips whatever it held; other states get the idle only if they
        // have none.
        if (state.name == "loco_walk") {
            state.clips = {idle, walk};
            state.blendParameter = "velocity";
        } else if (state.clips.empty()) {
            state.clips = {idle};
        }
    }
    return controller;
}

// Off to a random point; the arrival sends the pawn on again.
void sendOn(WalkingPawns& crowd, core::PawnLocomotionController& pawn) {
    pawn.MoveTo(bench::randomMeshPoint(crowd.middle, crowd.half), [&crowd, &pawn] {
        ++crowd.arrivals;
        sendOn(crowd, pawn);
    });
}

}  // namespace

void startWalkingPawns(WalkingPawns& crowd, int count) {
    engine::Log::setConsoleEnabled(false);
    engine::Runtime::reset();
    engine::Random::seed(7);
    engine::Runtime& runtime = engine::Runtime::get();
    runtime.setFixedDelta(1.0f / 60.0f);
    house::registerMemberAnimatorControllers();
    house::buildHouseContent(house::houseSceneNames().front());
    runtime.frame();
    auto controller = bodyController();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* body = engine::buildFigure();
        // The body stays inactive until its position, agent and animator controller are set, so it
        // never runs half built.
        body->setActive(false);
        body->transform().localPosition = bench::randomMeshPoint(crowd.middle, crowd.half);
        body->addComponent<engine::NavMeshAgent>();
        body->addComponent<engine::Animator>()->setController(controller);
        crowd.pawns.push_back(body->addComponent<core::PawnLocomotionController>());
        body->setActive(true);
    }
    for (core::PawnLocomotionController* pawn : crowd.pawns)
        sendOn(crowd, *pawn);
    runtime.runFrames(60);
}

int walkingCount(const WalkingPawns& crowd) {
    int walking = 0;
    // Counts speeds above 0.1 units a second, which leaves out pawns that stand or have barely
    // begun to move.
    for (const core::PawnLocomotionController* pawn : crowd.pawns)
        walking += pawn->m_navMeshAgent->velocity().magnitude() > 0.1f ? 1 : 0;
    return walking;
}
