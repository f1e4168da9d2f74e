/*
 * An animation component carries its own copies of depth of field, bloom and colour grading values
 * and writes a group to the camera's profile only in a frame where that group moved. Activating
 * the camera first swaps the shared profile for a private copy, which receives the writes. The
 * tests change fields between single frames and then compare the dirty flags, the private copy and
 * the shared profile.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/runtime.h"
#include "view/postprocessing/post_processing_animation.h"

namespace {

using engine::PostProcessProfile;
using view::PostProcessingAnimation;

// A camera stack with a shared profile, and an animation beside it whose values start where
// the profile stands.
class PostProcessingAnimationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Runtime::get().setFixedDelta(1.0f / 60);
        shared = std::make_shared<PostProcessProfile>();
        shared->colorGrading.enabled = true;
        shared->colorGrading.postExposure = 0.5f;
        camera = engine::GameObject::create("Camera");
        // The camera stays inactive while it is put together, so the copying done on enable waits
        // until a test activates it.
        camera->setActive(false);
        behaviour = camera->addComponent<engine::PostProcessingBehaviour>();
        behaviour->profile = shared;
        animation = camera->addComponent<PostProcessingAnimation>();
        // Equal starting values keep a group from looking moved before a test touches it.
        animation->DOF_focusDistance = shared->depthOfField.focusDistance;
        animation->DOF_aperture = shared->depthOfField.aperture;
        animation->DOF_focalLength = shared->depthOfField.focalLength;
        animation->B_intensity = shared->bloom.intensity;
        animation->B_threshold = shared->bloom.threshold;
        animation->B_radius = shared->bloom.radius;
        animation->CG_postExposure = shared->colorGrading.postExposure;
        animation->CG_temperature = shared->colorGrading.temperature;
    }
    static void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine::Runtime::get().frame();
    }

    std::shared_ptr<PostProcessProfile> shared;
    engine::GameObject* camera = nullptr;
    engine::PostProcessingBehaviour* behaviour = nullptr;
    PostProcessingAnimation* animation = nullptr;
};

TEST_F(PostProcessingAnimationTest, TheAnimationWritesAMovedGroupToAPrivateCopyOnly) {
    camera->setActive(true);
    // This compares pointers, not contents: the copy may hold equal values but must be another
    // object.
    ASSERT_NE(behaviour->profile, shared) << "a private copy is installed at once";
    EXPECT_FALSE(behaviour->enabled()) << "switched off for a frame";
    frames(1);
    EXPECT_TRUE(behaviour->enabled());

    animation->CG_postExposure = 1.5f;
    animation->CG_temperature = 20;
    // The animation's own focus distance stands still here. The 3 survives because movement is
    // judged by the animation's values, not by their difference from the profile.
    behaviour->profile->depthOfField.focusDistance = 3;  // moved by someone else
    frames(1);
    EXPECT_TRUE(animation->CG_dirty);
    EXPECT_FALSE(animation->DOF_dirty);
    EXPECT_FALSE(animation->B_dirty);
    EXPECT_FLOAT_EQ(behaviour->profile->colorGrading.postExposure, 1.5f);
    EXPECT_FLOAT_EQ(behaviour->profile->colorGrading.temperature, 20);
    EXPECT_FLOAT_EQ(behaviour->profile->depthOfField.focusDistance, 3)
        << "a group whose values stand still is not written";
    EXPECT_FLOAT_EQ(shared->colorGrading.postExposure, 0.5f) << "the shared profile is kept";

    // A dirty flag lasts for the frame that saw the change; a frame without one clears it.
    frames(1);
    EXPECT_FALSE(animation->CG_dirty) << "nothing moved since";
    animation->B_radius = 6;
    frames(1);
    EXPECT_TRUE(animation->B_dirty);
    EXPECT_FLOAT_EQ(behaviour->profile->bloom.radius, 6);

    // The new exposure of -1 is left waiting for two frames, and the profile keeps the 1.5 written
    // earlier.
    animation->setEnabled(false);
    animation->CG_postExposure = -1;
    frames(2);
    EXPECT_FLOAT_EQ(behaviour->profile->colorGrading.postExposure, 1.5f) << "stopped when off";
}

TEST_F(PostProcessingAnimationTest, WithoutAProfileOrWithoutStartOnEnableNothingIsCopied) {
    behaviour->profile = nullptr;
    camera->setActive(true);
    frames(2);
    EXPECT_EQ(behaviour->profile, nullptr);
    // With no profile to copy, the behaviour is not left switched off either.
    EXPECT_TRUE(behaviour->enabled());

    camera->setActive(false);
    behaviour->profile = shared;
    // The flag is read on enable, so it has to be cleared while the camera is inactive. The
    // explicit start further down then installs the copy at once, without a frame.
    animation->StartOnEnable(false);
    camera->setActive(true);
    EXPECT_EQ(behaviour->profile, shared);
    animation->StartPostProcessingAnimation();
    EXPECT_NE(behaviour->profile, shared);
}

}  // namespace
