#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/world/body_description.h"
#include "engine/world/mesh_renderer.h"
#include "engine/world/skinned_mesh_renderer.h"
#include "engine_fixture.h"

namespace {

using engine::Vec3;

constexpr const char* kArm = R"({
  "bones": [{"name": "Shoulder", "position": [0, 1.5, 0]},
            {"name": "Hand", "parent": "Shoulder", "position": [0.6, 0, 0]},
            {"name": "Hand", "parent": "Shoulder"},
            {"position": [1, 1, 1]},
            {"name": "Finger", "parent": "Nowhere", "position": "here"}],
  "parts": [{"shape": "box", "size": [0.2, 0.2, 0.2], "bone": "Hand", "offset": [0.1, 0, 0],
             "rotation": [0, 90, 0], "color": "#FF0000", "subMesh": 1},
            {"shape": "sphere", "bone": "Shoulder", "color": "plum", "subMesh": 99},
            {"shape": "cone", "bone": "Hand"},
            {"shape": "capsule", "bone": "Elbow"}]
})";

TEST(BodyDescription, ReadsBonesAndPartsAndWarnsAboutWrongEntries) {
    engine::LogCapture log;
    auto body = engine::parseBodyDescription(kArm, "arm");
    ASSERT_TRUE(body);
    ASSERT_EQ(body->bones.size(), 4u) << "the nameless bone is skipped";
    EXPECT_EQ(body->bones[1].parent, "Shoulder");
    EXPECT_EQ(body->bones[1].localPosition, (Vec3{0.6f, 0, 0}));
    EXPECT_EQ(body->bones[3].localPosition, Vec3{}) << "a position that is no vector";
    ASSERT_EQ(body->parts.size(), 3u) << "the cone is skipped";
    EXPECT_EQ(body->parts[0].primitive.shape, engine::PrimitiveShape::Box);
    EXPECT_EQ(body->parts[0].color, engine::Color::red());
    EXPECT_EQ(body->parts[0].subMesh, 1);
    EXPECT_EQ(body->parts[1].color, engine::Color::white());
    EXPECT_EQ(body->parts[1].subMesh, 0);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 5u);

    EXPECT_FALSE(engine::parseBodyDescription("[1, 2]", "list"));
    EXPECT_FALSE(engine::parseBodyDescription("{", "cut"));
}

class BodyBuilding : public EngineTest {};

TEST_F(BodyBuilding, BonesMakeASkinnedMeshAndPartsFollowTheirBone) {
    engine::LogCapture log;
    auto body = engine::parseBodyDescription(kArm, "arm");
    ASSERT_TRUE(body);
    engine::GameObject* arm = engine::buildBody(*body, "Arm", {});
    auto* renderer = arm->getComponent<engine::SkinnedMeshRenderer>();
    ASSERT_TRUE(renderer);
    EXPECT_TRUE(log.containsPart("Hand is named twice"));
    EXPECT_TRUE(log.containsPart("bone Elbow"));
    ASSERT_EQ(renderer->bones().size(), 3u);
    EXPECT_EQ(renderer->bones()[1]->gameObject().name(), "Hand");
    EXPECT_EQ(renderer->bones()[2]->parent(), renderer->bones()[0])
        << "an unknown parent: the root";
    EXPECT_EQ(renderer->rootBone(), renderer->bones()[0]);
    ASSERT_EQ(renderer->sharedMesh()->subMeshCount(), 2);

    // The box sits 0.1 beyond the hand; turning the shoulder swings it round.
    renderer->bones()[0]->localRotation = engine::Quat::euler(0, 0, 90);
    std::vector<Vec3> positions, normals;
    renderer->bake(positions, normals);
    Vec3 centre;
    for (std::uint32_t index : renderer->sharedMesh()->subMeshes[1])
        centre += positions[index] *
                  (1.0f / static_cast<float>(renderer->sharedMesh()->subMeshes[1].size()));
    EXPECT_NEAR(Vec3::distance(centre, {0, 2.2f, 0}), 0, 1e-3f);

    auto plain = engine::parseBodyDescription(
        R"({"parts": [{"shape": "quad", "offset": [0, 0, 2]}]})", "sign");
    engine::GameObject* sign = engine::buildBody(*plain, "Sign", {});
    EXPECT_TRUE(sign->getComponent<engine::MeshRenderer>());
    EXPECT_EQ(sign->getComponent<engine::MeshFilter>()->mesh->bounds().center, (Vec3{0, 0, 2}));
}

}  // namespace
