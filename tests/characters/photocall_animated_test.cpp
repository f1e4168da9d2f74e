/*
 * Checks that each listed photo pose maps to a state that the registered controller really has,
 * and that a photo request without a game mode returns null.
 */
#include <gtest/gtest.h>

#include "characters/photocall_animated.h"
#include "engine/core/runtime.h"
#include "engine/world/animator_controller.h"

using characters::Photocall_Animated;
using characters::PhotocallPoseTypes;

TEST(PhotocallAnimatedTest, PosesPlayTheirStatesAndTheRestTheFirst) {
    const std::pair<PhotocallPoseTypes, const char*> cases[] = {
        {PhotocallPoseTypes::IDLE, "POSE_01"},
        {PhotocallPoseTypes::POSE, "POSE_01"},
        {PhotocallPoseTypes::ANIMATED_POSE_1, "POSE_01"},
        {PhotocallPoseTypes::ANIMATED_POSE_2, "POSE_02"},
        {PhotocallPoseTypes::ANIMATED_POSE_5, "POSE_05"}};
    // Has to come before the load, which looks the controller up by its key.
    Photocall_Animated::registerContent(engine::Runtime::get());
    auto controller = engine::AnimatorController::load(Photocall_Animated::kPoseController);
    ASSERT_TRUE(controller);
    for (const auto& [pose, state] : cases) {
        EXPECT_STREQ(Photocall_Animated::poseState(pose), state);
        // A negative index means that the layer has no such state, so a name that poseState
        // returns but the controller lacks is caught here.
        EXPECT_GE(controller->layers[0].stateIndex(state), 0) << state;
    }
}

TEST(PhotocallAnimatedTest, NoGameModeGivesNoPicture) {
    engine::GameObject* object = engine::GameObject::create("rig");
    Photocall_Animated::buildAsset(*object);
    auto* rig = object->getComponent<Photocall_Animated>();
    characters::PhotocallParameters parameters;
    parameters.poseType = PhotocallPoseTypes::ANIMATED_POSE_3;
    // The rig is built and the pose is a valid one, so the missing game mode is what leaves the
    // result null.
    EXPECT_EQ(rig->GetAnimatedPhoto(7, parameters, false), nullptr);
}
