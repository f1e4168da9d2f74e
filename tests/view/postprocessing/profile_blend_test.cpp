/*
 * A camera's profile is blended towards a target either over time or by the distance to a point.
 * Each blend is a component on the camera that shows a mixed profile through the behaviour and
 * destroys itself when done, so the tests watch it through a Ref that turns false. Transition
 * components start such blends and list them in their state. Exposure runs from 0 to 2 in the
 * fixture, so half the exposure read back is the blend rate.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "view/postprocessing/post_processing_transition.h"
#include "view/postprocessing/updatable_profile.h"

namespace {

using engine::PostProcessProfile;

// A camera whose stack shows a dim start profile, and a brighter target with bloom.
class ProfileBlendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Runtime::get().setFixedDelta(1.0f / 60);
        camera = engine::GameObject::create("Camera");
        behaviour = camera->addComponent<engine::PostProcessingBehaviour>();
        start = std::make_shared<PostProcessProfile>();
        start->name = "Idle";
        start->colorGrading.enabled = true;
        start->colorGrading.postExposure = 0;
        start->bloom = {true, 0.2f, 1, 0.5f, 2};
        // The target is copied from the start profile, so the two differ only in name, exposure
        // and bloom intensity.
        target = std::make_shared<PostProcessProfile>(*start);
        target->name = "Attack";
        target->colorGrading.postExposure = 2;
        target->bloom.intensity = 3;
        behaviour->profile = start;
    }
    // Immediate destruction takes a blend still running along with the camera, so it cannot act in
    // the next test's frames.
    void TearDown() override { engine::destroyImmediate(camera); }

    engine::GameObject* camera = nullptr;
    engine::PostProcessingBehaviour* behaviour = nullptr;
    std::shared_ptr<PostProcessProfile> start, target;
};

TEST_F(ProfileBlendTest, TimeBlendReachesTheTargetAfterItsFramesAndOnlyThenItsBloom) {
    auto* blend = camera->addComponent<view::TimeUpdatableProfile>();
    blend->LerpOverTimeTo(behaviour, target, 2);
    engine::Ref<view::TimeUpdatableProfile> alive(blend);
    int frames = 0;
    // The blend destroys itself inside a frame, so the Ref is asked again after each one. The
    // limit of 200 ends the loop if the blend never finishes.
    while (alive && frames < 200) {
        engine::Runtime::get().frame();
        ++frames;
        if (alive) {
            EXPECT_EQ(behaviour->profile->name, "Transition Profile");
            EXPECT_FLOAT_EQ(behaviour->profile->bloom.intensity, 0.2f) << "frame " << frames;
        }
    }
    // Two seconds at 60 frames a second are 120 frames; the margin of 2 allows for rounding and
    // for the frame of the start.
    EXPECT_NEAR(frames, 120, 2);
    EXPECT_EQ(behaviour->profile, target);
    EXPECT_FLOAT_EQ(start->colorGrading.postExposure, 0) << "the shared start stays as it was";
}

TEST_F(ProfileBlendTest, RangeBlendFollowsTheDistanceAndStopsInsideTheMinimum) {
    const engine::Vec3 point{0, 0, 0};
    camera->transform().setPosition({9.5f, 0, 0});
    auto* blend = camera->addComponent<view::RangeUpdatableProfile>();
    // A camera entering at 9.5 gets a band reaching 0.5 further.
    blend->LerpOverDistTo(behaviour, target, point, 1, 9.5f + 0.5f);
    engine::Ref<view::RangeUpdatableProfile> alive(blend);
    EXPECT_FLOAT_EQ(blend->rangeLerp.maxRange, 10);

    engine::Runtime::get().frame();
    // The rate is 1 - distance / maxRange: 1 - 9.5 / 10 = 0.05 here and 1 - 5 / 10 = 0.5 below.
    // The minimum of 1 takes no part in it; measured from there, a distance of 5 would give 5 / 9.
    EXPECT_NEAR(behaviour->profile->colorGrading.postExposure, 2 * 0.05f, 1e-4f);
    camera->transform().setPosition({5, 0, 0});
    engine::Runtime::get().frame();
    EXPECT_NEAR(behaviour->profile->colorGrading.postExposure, 2 * 0.5f, 1e-4f);

    // At 0.5 the camera is inside the minimum of 1, so the blend ends without working out a new
    // rate. Exposure stays at the 1 reached at distance 5, not 1.9 and not the target's 2.
    camera->transform().setPosition({0.5f, 0, 0});
    engine::Runtime::get().frame();
    EXPECT_FALSE(alive);
    EXPECT_NEAR(behaviour->profile->colorGrading.postExposure, 1, 1e-4f) << "the last rate stays";
}

TEST(ProfileBlend, WholeNumbersCutTowardsZeroAndModelsSwitchOnFromTheOldValues) {
    PostProcessProfile from, to;
    from.eyeAdaptation.enabled = to.eyeAdaptation.enabled = true;
    from.eyeAdaptation.logMin = -8;
    to.eyeAdaptation.logMin = -2;
    to.vignette.enabled = true;
    to.vignette.intensity = 1;
    from.vignette.intensity = 0;
    struct Case {
        float rate;
        int logMin;
    };
    // From -8 to -2, a rate of 0.4 gives -5.6, which is cut to -5 where rounding down would give
    // -6. Rates of 2 and -1 are held to 1 and 0, giving the two end values.
    for (const Case& c : {Case{0.5f, -5}, Case{0.4f, -5}, Case{2, -2}, Case{-1, -8}}) {
        PostProcessProfile out = from;
        view::lerpProfileModels(from, to, c.rate, out);
        EXPECT_EQ(out.eyeAdaptation.logMin, c.logMin) << c.rate;
        // The vignette is off in the old profile and on in the new one, and it is on in the result
        // even at the rate held to 0.
        EXPECT_TRUE(out.vignette.enabled);
    }
    PostProcessProfile first = from;
    view::lerpProfileModels(from, to, 0, first);
    EXPECT_FLOAT_EQ(first.vignette.intensity, 0) << "starts from the old profile";
}

TEST_F(ProfileBlendTest, TransitionToAttackAndBlendsWithoutAProfileDoNothing) {
    auto* transition =
        engine::GameObject::create("Volume")->addComponent<view::TimePostProcessingTransition>();
    transition->ppb = behaviour;
    transition->attackProfile = target;
    transition->TransitionToAttack();
    ASSERT_EQ(transition->state->behavioursInTransit.size(), 1u);
    // 70 frames are a little over a second, enough for the transition's duration, which is left at
    // its default.
    for (int i = 0; i < 70; ++i)
        engine::Runtime::get().frame();
    EXPECT_EQ(behaviour->profile, target);
    EXPECT_EQ(transition->state->behavioursInTransit.size(), 1u) << "kept after it ended";

    // Without a profile to start from, no blend is added, so the list still holds just the
    // finished one.
    behaviour->profile = nullptr;
    transition->TransitionToIdle();
    EXPECT_EQ(transition->state->behavioursInTransit.size(), 1u);
    // The volume is not part of the fixture's camera, so TearDown would leave it behind.
    engine::destroyImmediate(&transition->gameObject());
}

TEST_F(ProfileBlendTest, ACameraEnteringAVolumeBlendsByDistanceUntilItLeaves) {
    camera->addComponent<engine::SphereCollider>()->radius = 0.1f;
    camera->transform().setPosition({30, 0, 0});
    auto* volume = engine::GameObject::create("Volume");
    // Range and profile are set while the volume is inactive, so they are in place when activation
    // gives it its sphere collider.
    volume->setActive(false);
    auto* transition = volume->addComponent<view::RangePostProcessingTransition>();
    transition->futureProfile = target;
    transition->config.maxRange = 9.5f;
    volume->setActive(true);
    ASSERT_NE(volume->getComponent<engine::SphereCollider>(), nullptr);
    EXPECT_FALSE(engine::Physics::Raycast({{0, 20, 0}, {0, -1, 0}}, 100)) << "rays pass through";

    engine::Runtime::get().frame();
    EXPECT_TRUE(transition->state->behavioursInTransit.empty()) << "still outside";
    // The spheres touch up to 9.5 + 0.1 = 9.6 from the centre. So 9.5 counts as entering, and 9.7
    // further down as leaving.
    camera->transform().setPosition({9.5f, 0, 0});
    engine::Runtime::get().frame();
    ASSERT_EQ(transition->state->behavioursInTransit.size(), 1u);
    auto* blend = transition->state->behavioursInTransit.front().get();
    ASSERT_NE(blend, nullptr);
    // The list holds blends by their base type, hence the cast. The range is the entry distance of
    // 9.5 plus 0.5.
    EXPECT_NEAR(dynamic_cast<view::RangeUpdatableProfile*>(blend)->rangeLerp.maxRange, 10, 1e-3f);
    engine::Runtime::get().frame();
    EXPECT_NEAR(behaviour->profile->colorGrading.postExposure, 2 * 0.05f, 1e-3f);

    camera->transform().setPosition({9.7f, 0, 0});
    engine::Runtime::get().frame();
    // The entry stays in the list, but its Ref is empty because the blend was destroyed.
    EXPECT_FALSE(transition->state->behavioursInTransit.front()) << "leaving stops it";
    EXPECT_EQ(transition->state->behavioursInTransit.size(), 1u);
    engine::destroyImmediate(volume);
}

}  // namespace
