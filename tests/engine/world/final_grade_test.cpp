/*
 * Checks the final colour grade first as plain numbers, then in drawn pixels. finalGradeOf turns a
 * profile into a scale for the channels and the vignette's settings, which graded and vignetteKept
 * then apply to one colour or one place in the picture. The drawing test needs its plain frame
 * before the profile is attached, since it judges the graded frame against that one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/final_grade.h"
#include "engine/render/post_process_profile.h"
#include "engine/world/camera.h"
#include "engine/world/sample_content.h"
#include "world/world_fixture.h"

namespace {

using engine::Color;
using engine::PostProcessProfile;
using engine::render::FinalGrade;
using engine::render::finalGradeOf;

TEST(FinalGrade, ExposureWarmthAndGainScaleTheChannels) {
    PostProcessProfile profile;
    EXPECT_EQ(finalGradeOf(&profile).scale, Color::white()) << "grading off changes nothing";
    profile.colorGrading.enabled = true;
    profile.colorGrading.postExposure = 1;
    profile.colorGrading.temperature = 50;
    profile.colorGrading.linearGain = {1, 0.5f, 1, 1};
    const FinalGrade grade = finalGradeOf(&profile);
    // One stop of exposure doubles the light, and a temperature of 50 lifts red by a tenth and
    // lowers blue by a tenth. Green gets 2 * 0.5 from its gain and ends at 1.
    EXPECT_FLOAT_EQ(grade.scale.r, 2 * 1.1f);
    EXPECT_FLOAT_EQ(grade.scale.g, 1);
    EXPECT_FLOAT_EQ(grade.scale.b, 2 * 0.9f);
    // Red comes to 0.6 * 2.2 = 1.32 and is cut to 1, while blue comes to 0.25 * 1.8 = 0.45.
    EXPECT_EQ(engine::render::graded({0.6f, 0.6f, 0.25f, 1}, grade), Color(1, 0.6f, 0.45f, 1))
        << "clamped to white";
    EXPECT_EQ(finalGradeOf(nullptr).scale, Color::white());
}

TEST(FinalGrade, TheVignetteKeepsTheCentreAndDarkensTheCorners) {
    PostProcessProfile profile;
    profile.vignette = {};
    profile.vignette.enabled = true;
    profile.vignette.intensity = 1;
    profile.vignette.smoothness = 1;
    const FinalGrade grade = finalGradeOf(&profile);
    EXPECT_FLOAT_EQ(engine::render::vignetteKept(grade, 0.5f, 0.5f), 1);
    EXPECT_LT(engine::render::vignetteKept(grade, 0, 0), 0.5f);
    // No intensity means no vignette, even with enabled still true.
    profile.vignette.intensity = 0;
    EXPECT_FALSE(finalGradeOf(&profile).vignette);
}

TEST_F(WorldDrawingTest, TheCamerasProfileGradesTheWorldAndItsVignetteTheCorners) {
    start(160, 100);
    engine::SampleRoom room = engine::buildSampleRoom();
    rt().frame();
    const engine::Texture plain = frame();
    auto* stack = room.camera->gameObject().addComponent<engine::PostProcessingBehaviour>();
    stack->profile = std::make_shared<PostProcessProfile>();
    stack->profile->colorGrading.enabled = true;
    stack->profile->colorGrading.postExposure = -1;
    stack->profile->vignette.enabled = true;
    stack->profile->vignette.intensity = 1;
    stack->profile->vignette.smoothness = 1;
    rt().frame();
    const engine::Texture graded = frame();
    const auto centre = [](const engine::Texture& t) { return t.pixel(80, 50); };
    // The vignette leaves the centre alone, so only the halving by the stop shows there; 3 steps
    // allow for rounding.
    EXPECT_NEAR(centre(graded).r, centre(plain).r / 2, 3) << "one stop darker";
    const auto edge = [](const engine::Texture& t) { return t.pixel(0, 50).r; };
    EXPECT_LT(edge(graded), edge(plain) / 3) << "the edge darkens more than the stop alone";
}

}  // namespace
