#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../engine_fixture.h"
#include "engine/core/log.h"
#include "engine/world/animator.h"

using engine::AnimationClip;
using engine::AnimationClipPtr;
using engine::Animator;
using engine::AnimatorController;
using engine::AnimatorLayer;
using engine::AnimatorState;
using engine::BoneChannel;

namespace {

// Turns one bone about one axis from `from` to `to` degrees over `seconds`.
AnimationClipPtr turn(const std::string& name, const std::string& bone, BoneChannel axis,
                      float from, float to, float seconds = 1, bool loop = false) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = seconds;
    clip->loop = loop;
    clip->curves.push_back({bone, axis, AnimationClip::linear(seconds, from, to)});
    return clip;
}

// Holds one bone at an angle.
AnimationClipPtr hold(const std::string& name, const std::string& bone, BoneChannel axis,
                      float degrees) {
    return turn(name, bone, axis, degrees, degrees, 1, true);
}

AnimatorState stateOf(const std::string& name, AnimationClipPtr clip) {
    AnimatorState state;
    state.name = name;
    state.clips = {std::move(clip)};
    return state;
}

// Hears animation events and writes them down with their text.
class EventLog : public engine::Component, public engine::AnimationEventReceiver {
  public:
    std::vector<std::string> heard;
    bool receiveAnimationEvent(const std::string& operation, const std::string& text) override {
        if (operation != "Step") return false;
        heard.push_back(text);
        return true;
    }
};

}  // namespace

// A body of two bones, "Hips" holding "Arm", under the animator's object.
class AnimatorPoseTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        body = engine::GameObject::create("Body");
        hips = engine::GameObject::create("Hips");
        hips->transform().setParent(&body->transform(), false);
        hips->transform().localPosition = {0, 1, 0};
        arm = engine::GameObject::create("Arm");
        arm->transform().setParent(&hips->transform(), false);
        arm->transform().localPosition = {0.3f, 0.5f, 0};
        animator = body->addComponent<Animator>();
    }
    void play(AnimatorController controller) {
        animator->setController(std::make_shared<AnimatorController>(std::move(controller)));
    }
    float angle(engine::GameObject* bone, int axis = 1) const {
        engine::Vec3 e = bone->transform().localRotation.eulerAngles();
        float value = axis == 0 ? e.x : axis == 1 ? e.y : e.z;
        return value > 180 ? value - 360 : value;
    }

    engine::GameObject* body = nullptr;
    engine::GameObject* hips = nullptr;
    engine::GameObject* arm = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorPoseTest, ALinearCurveTurnsTheBoneAlongItsLength) {
    AnimatorController c;
    c.layers.push_back(
        {"Base", {stateOf("Wave", turn("wave", "Arm", BoneChannel::RotationY, 0, 90))}});
    play(c);
    animator->advance(0.5f);
    EXPECT_NEAR(angle(arm), 45, 0.01f);
    EXPECT_FLOAT_EQ(animator->currentStateLength(), 1.f);  // from the clip
    EXPECT_FLOAT_EQ(arm->transform().localPosition.x, 0.3f) << "an undriven channel stays";
    animator->advance(2.f);
    EXPECT_NEAR(angle(arm), 90, 0.01f) << "a clip that does not loop holds its end";
}

TEST_F(AnimatorPoseTest, ATransitionBlendsTheTwoClipsOverItsDuration) {
    AnimatorController c;
    c.parameters = {{"GO", engine::AnimatorParameterType::Trigger}};
    AnimatorLayer base{"Base",
                       {stateOf("Left", hold("left", "Arm", BoneChannel::RotationY, -40)),
                        stateOf("Right", hold("right", "Arm", BoneChannel::RotationY, 40))}};
    engine::AnimatorTransition go;
    go.to = "Right";
    go.trigger = "GO";
    go.duration = 0.25f;
    base.transitions = {go};
    c.layers = {base};
    play(c);
    animator->advance(0.1f);
    EXPECT_NEAR(angle(arm), -40, 0.01f);
    EXPECT_FALSE(animator->IsInTransition(0));

    animator->setTrigger("GO");
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(animator->currentState(), "Right");
    animator->advance(0.125f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_NEAR(angle(arm), 0, 0.5f) << "half way between the two poses";
    animator->advance(0.125f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_NEAR(angle(arm), 40, 0.01f);
    EXPECT_FALSE(animator->IsInTransition(5));
}

TEST_F(AnimatorPoseTest, AnOverridePlaysItsClipInTheBasesState) {
    AnimatorController::registerController("Test/AC_Walker", [] {
        AnimatorController c;
        c.name = "Test/AC_Walker";
        c.layers.push_back(
            {"Base", {stateOf("loco_walk", hold("walk", "Arm", BoneChannel::RotationX, 10))}});
        return c;
    });
    AnimatorController::registerOverride("Test/AC_Walker_f_Override", [] {
        engine::AnimatorOverrideController o;
        o.basePath = "Test/AC_Walker";
        o.clips = {{"walk", hold("walk_f", "Arm", BoneChannel::RotationX, 25)}};
        return o;
    });
    auto overridden = AnimatorController::load("Test/AC_Walker_f_Override");
    ASSERT_TRUE(overridden);
    EXPECT_EQ(overridden->name, "Test/AC_Walker_f_Override");
    EXPECT_EQ(overridden->overrides, "Test/AC_Walker");
    animator->setController(overridden);
    animator->advance(0.1f);
    EXPECT_EQ(animator->currentState(), "loco_walk");
    ASSERT_EQ(animator->currentClips().size(), 1u);
    EXPECT_EQ(animator->currentClips()[0].clip->name, "walk_f");
    EXPECT_NEAR(angle(arm, 0), 25, 0.01f);
    // The base itself is untouched.
    EXPECT_EQ(AnimatorController::load("Test/AC_Walker")->animationClips()[0]->name, "walk");

    engine::LogCapture log;
    AnimatorController::registerOverride("Test/AC_Ring", [] {
        engine::AnimatorOverrideController o;
        o.basePath = "Test/AC_Ring";
        return o;
    });
    EXPECT_FALSE(AnimatorController::load("Test/AC_Ring"));
    EXPECT_TRUE(log.containsPart("ring"));
}

TEST_F(AnimatorPoseTest, AnEventOfALoopingClipCallsItsReceiverOncePerPassWithItsText) {
    auto clip = std::const_pointer_cast<AnimationClip>(
        turn("walk", "Arm", BoneChannel::RotationY, 0, 10, 1, true));
    clip->events = {{0.5f, "Step", "left"}};
    AnimatorController c;
    c.layers.push_back({"Base", {stateOf("Walk", clip)}});
    play(c);
    auto* log = body->addComponent<EventLog>();
    animator->advance(0.4f);
    EXPECT_TRUE(log->heard.empty());
    animator->advance(0.2f);
    EXPECT_EQ(log->heard, std::vector<std::string>{"left"});
    animator->advance(0.6f);  // through the loop's end, not yet to 0.5 again
    EXPECT_EQ(log->heard.size(), 1u);
    animator->advance(0.4f);
    EXPECT_EQ(log->heard.size(), 2u);
    animator->advance(3.f);  // three more passes in one step
    EXPECT_EQ(log->heard.size(), 5u);
}

TEST_F(AnimatorPoseTest, ALayerMovesBonesByItsWeightAndOnlyThoseOfItsMask) {
    AnimatorController c;
    c.layers.push_back(
        {"Base", {stateOf("Idle", hold("idle", "Arm", BoneChannel::RotationZ, 20))}});
    AnimatorLayer upper{"Upper",
                        {stateOf("Raise", hold("raise", "Arm", BoneChannel::RotationZ, 80))}};
    upper.defaultWeight = 0;
    c.layers.push_back(upper);
    play(c);

    struct Case {
        float weight;
        float angle;
    };
    for (Case k : {Case{0, 20}, Case{0.5f, 50}, Case{1, 80}}) {
        animator->setLayerWeight(1, k.weight);
        animator->advance(0.1f);
        EXPECT_NEAR(angle(arm, 2), k.angle, 0.5f) << k.weight;
    }
    animator->setLayerWeight(1, std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(animator->layerWeight(1), 0.f);
    EXPECT_FLOAT_EQ(animator->layerWeight(9), 0.f);

    // A mask without the arm keeps the layer off it.
    c.layers[1].defaultWeight = 1;
    c.layers[1].mask = {"Hips"};
    play(c);
    animator->advance(0.1f);
    EXPECT_NEAR(angle(arm, 2), 20, 0.01f);
}

TEST_F(AnimatorPoseTest, ABoneNoClipDrivesAnyMoreGoesBackToItsRest) {
    AnimatorController c;
    c.parameters = {{"NEXT", engine::AnimatorParameterType::Trigger}};
    AnimatorLayer base{"Base",
                       {stateOf("Bent", hold("bent", "Hips", BoneChannel::RotationX, 30)),
                        stateOf("Arm", hold("arm", "Arm", BoneChannel::RotationX, 15))}};
    base.transitions = {{"", "Arm", "NEXT"}};
    c.layers = {base};
    play(c);
    animator->advance(0.1f);
    EXPECT_NEAR(angle(hips, 0), 30, 0.01f);
    animator->setTrigger("NEXT");
    animator->advance(0.1f);
    EXPECT_NEAR(angle(hips, 0), 0, 0.01f);
    EXPECT_NEAR(angle(arm, 0), 15, 0.01f);
    EXPECT_FLOAT_EQ(hips->transform().localPosition.y, 1.f);
}

TEST_F(AnimatorPoseTest, ABlendStateWeighsItsClipsByItsParameter) {
    AnimatorController c;
    c.parameters = {{"velocity", engine::AnimatorParameterType::Float, 0.f}};
    AnimatorState move;
    move.name = "Move";
    move.clips = {hold("idle", "Arm", BoneChannel::RotationY, 0),
                  hold("walk", "Arm", BoneChannel::RotationY, 60)};
    move.blendParameter = "velocity";
    c.layers.push_back({"Base", {move}});
    play(c);

    animator->advance(0.1f);
    auto clips = animator->currentClips();
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].clip->name, "idle");

    animator->setFloat("velocity", 0.25f);
    animator->advance(0.1f);
    clips = animator->currentClips();
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips.back().clip->name, "walk");
    EXPECT_FLOAT_EQ(clips[0].weight, 0.75f);
    EXPECT_NEAR(angle(arm), 15, 0.5f);
    EXPECT_TRUE(animator->currentClips(3).empty());
}

TEST_F(AnimatorPoseTest, MissingBonesAreWarnedAboutAndARebuiltSkeletonIsFoundAgain) {
    AnimatorController c;
    c.layers.push_back(
        {"Base", {stateOf("Wave", hold("wave", "Arm", BoneChannel::RotationY, 30))}});
    c.layers[0].states[0].clips.push_back(nullptr);  // a lost clip is skipped
    {
        engine::LogCapture log;
        AnimatorController ghost;
        ghost.layers.push_back(
            {"Base", {stateOf("Wave", hold("wave", "Tail", BoneChannel::RotationY, 30))}});
        play(ghost);
        animator->advance(0.1f);
        EXPECT_TRUE(log.containsPart("Tail"));
    }
    play(c);
    animator->advance(0.1f);
    EXPECT_NEAR(angle(arm), 30, 0.01f);

    engine::destroy(arm);
    rt().frame();
    auto* newArm = engine::GameObject::create("Arm");
    newArm->transform().setParent(&hips->transform(), false);
    animator->advance(0.1f);  // notices the lost bone
    animator->advance(0.1f);
    EXPECT_NEAR(angle(newArm), 30, 0.01f);
}
