/*
 * Checks where a skinned mesh's vertices end up in the world. A test fills the mesh, ties it to
 * bones in their present pose, then moves transforms or sets blend shape weights and reads the
 * result through baked(). Shape deltas are added in the mesh's own space first, and the bones
 * carry the shaped vertices after that. Binding has to come before any bone moves, because the
 * bind poses record where the bones stood.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/world/skinned_mesh_renderer.h"
#include "engine/world/transform_matrix.h"
#include "engine_fixture.h"

namespace {

using engine::BoneWeight;
using engine::GameObject;
using engine::Mesh;
using engine::Quat;
using engine::SkinnedMeshRenderer;
using engine::Vec3;

::testing::AssertionResult near(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
    // Returns a result with a message, so that a failing EXPECT_TRUE prints both positions.
    if (Vec3::distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

// With one bone given, the second pair is bone 0 at weight 0, which adds nothing.
BoneWeight weights(int boneA, float weightA, int boneB = 0, float weightB = 0) {
    BoneWeight w;
    w.boneIndex[0] = boneA;
    w.weight[0] = weightA;
    w.boneIndex[1] = boneB;
    w.weight[1] = weightB;
    return w;
}

// A figure object at the origin with a root bone at (0, 1, 0) and two child bones: "A" at
// (1, 1, 0) and "B" at (-1, 1, 0); the mesh has one vertex per case.
class SkinningTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        figure = GameObject::create("Figure");
        root = GameObject::create("Root");
        root->transform().setParent(&figure->transform(), false);
        root->transform().localPosition = {0, 1, 0};
        // The order fixes the indices the tests use: bones[0] is A and bones[1] is B.
        for (auto [name, x] : {std::pair{"A", 1.0f}, std::pair{"B", -1.0f}}) {
            GameObject* bone = GameObject::create(name);
            bone->transform().setParent(&root->transform(), false);
            bone->transform().localPosition = {x, 0, 0};
            bones.push_back(bone);
        }
        mesh = std::make_shared<Mesh>();
        renderer = figure->addComponent<SkinnedMeshRenderer>();
    }

    // Binds the mesh with the bones as they stand now.
    void bind(std::vector<Vec3> vertices, std::vector<BoneWeight> boneWeights,
              std::vector<engine::Transform*> slots) {
        // A bind pose is the inverse of the bone's matrix at this moment: it takes a vertex into
        // the bone's space, and the bone's later matrix brings it out again. The figure stands at
        // the origin, so the mesh's space and the world agree here and the figure's own matrix can
        // be left out. An empty slot still gets an identity matrix, which keeps bind poses and
        // slots in step.
        mesh->vertices = std::move(vertices);
        mesh->boneWeights = std::move(boneWeights);
        mesh->bindposes.clear();
        for (engine::Transform* slot : slots)
            mesh->bindposes.push_back(slot ? glm::inverse(engine::localToWorldMatrix(*slot))
                                           : glm::mat4(1));
        // A single triangle without area is enough, as only baked positions are read.
        mesh->subMeshes = {{0, 0, 0}};
        mesh->recalculateBounds();
        renderer->setSharedMesh(mesh);
        renderer->setBones(slots);
        renderer->setRootBone(&root->transform());
    }

    std::vector<Vec3> baked() {
        std::vector<Vec3> positions, normals;
        renderer->bake(positions, normals);
        return positions;
    }

    GameObject* figure = nullptr;
    GameObject* root = nullptr;
    std::vector<GameObject*> bones;
    std::shared_ptr<Mesh> mesh;
    SkinnedMeshRenderer* renderer = nullptr;
};

TEST_F(SkinningTest, AVertexFollowsItsBonesByWeight) {
    engine::Transform* a = &bones[0]->transform();
    engine::Transform* b = &bones[1]->transform();
    // One unit in front of A; between A and B; one unit in front of B.
    bind({{1, 1, 1}, {0, 1, 1}, {-1, 1, 1}},
         {weights(0, 1), weights(0, 0.5f, 1, 0.5f), weights(1, 1)}, {a, b});
    EXPECT_TRUE(near(baked()[0], {1, 1, 1})) << "at the bind pose nothing moves";

    // The first vertex is (0, 0, 1) away from A, which the turn makes (1, 0, 0); added to A at (1,
    // 1, 0) that gives (2, 1, 0). The middle one is (-1, 0, 1) away and A alone would take it to
    // (2, 1, 1).
    a->localRotation = Quat::euler(0, 90, 0);
    std::vector<Vec3> turned = baked();
    // Turned 90 degrees about y around A: +z goes to +x.
    EXPECT_TRUE(near(turned[0], {2, 1, 0}));
    // Half of A's turn and half of B's stillness.
    EXPECT_TRUE(near(turned[1], (Vec3{2, 1, 1} + Vec3{0, 1, 1}) * 0.5f));
    EXPECT_TRUE(near(turned[2], {-1, 1, 1}));

    root->transform().localPosition = {0, 2, 0};
    EXPECT_TRUE(near(baked()[2], {-1, 2, 1})) << "a child bone carries the root's move";
}

TEST_F(SkinningTest, AnEmptyBoneSlotLeavesItsVerticesWithTheRoot) {
    engine::Transform* a = &bones[0]->transform();
    // The first vertex is weighted fully to slot 1, the empty one, and stands half a unit above
    // the root on its y axis, so the root's half turn leaves it in place.
    bind({{0, 1.5f, 0}, {1, 1, 1}}, {weights(1, 1), weights(0, 1)}, {a, nullptr});
    root->transform().localPosition = {0, 3, 0};
    root->transform().localRotation = Quat::euler(0, 180, 0);
    a->localRotation = Quat::euler(90, 0, 0);
    std::vector<Vec3> positions = baked();
    // Half a unit above the root, wherever it goes.
    EXPECT_TRUE(near(positions[0], {0, 3.5f, 0}));
    // (-1, 3, -1) is where the root's move and turn alone would put this vertex.
    EXPECT_FALSE(near(positions[1], {-1, 3, -1})) << "the bound vertex also turns with A";
}

TEST_F(SkinningTest, AMeshWithoutBonesFollowsItsObject) {
    mesh->vertices = {{0, 0, 1}};
    mesh->subMeshes = {{0, 0, 0}};
    renderer->setSharedMesh(mesh);
    figure->transform().localPosition = {5, 0, 0};
    figure->transform().localRotation = Quat::euler(0, 90, 0);
    // The object's turn takes (0, 0, 1) to (1, 0, 0), and its position adds 5.
    EXPECT_TRUE(near(baked()[0], {6, 0, 0}));

    // Taking the mesh away is allowed and leaves nothing to bake and no shapes.
    renderer->setSharedMesh(nullptr);
    EXPECT_TRUE(baked().empty());
    EXPECT_EQ(renderer->blendShapeCount(), 0);
}

class BlendShapeTest : public SkinningTest {
  protected:
    // Each shape moves one vertex only: the first lifts vertex 0 by 2, the second pushes vertex 1
    // by 4 along x. That way the effect of one weight cannot be mistaken for the other's. The
    // names differ in a single letter, ñ against n.
    void SetUp() override {
        SkinningTest::SetUp();
        mesh->vertices = {{0, 0, 0}, {1, 0, 0}};
        mesh->subMeshes = {{0, 1, 1}};
        ASSERT_TRUE(mesh->addBlendShape("nariz_pequeña", {{0, 2, 0}, {0, 0, 0}}));
        ASSERT_TRUE(mesh->addBlendShape("nariz_pequena", {{0, 0, 0}, {4, 0, 0}}));
        renderer->setSharedMesh(mesh);
    }
};

TEST_F(BlendShapeTest, AWeightMovesVerticesByThatShareOfTheDelta) {
    // Weights are percentages held between 0 and 100: 37 gives 0.37 * 2 = 0.74, 250 counts as 100
    // and -10 as 0.
    const struct {
        float weight;
        float expectedY;
    } cases[] = {{0, 0}, {100, 2}, {37, 0.74f}, {250, 2}, {-10, 0}};
    for (const auto& c : cases) {
        renderer->setBlendShapeWeight(0, c.weight);
        EXPECT_TRUE(near(baked()[0], {0, c.expectedY, 0})) << "weight " << c.weight;
        EXPECT_TRUE(near(baked()[1], {1, 0, 0})) << "the other shape stays at 0";
    }
    // Half of the delta of 4 is added to x 1.
    renderer->setBlendShapeWeight(1, 50);
    EXPECT_TRUE(near(baked()[1], {3, 0, 0})) << "shapes add up";
}

// The shaped mesh is kept between frames while nothing changes; another mesh with the same
// weights is shaped anew.
TEST_F(BlendShapeTest, AnotherMeshAtTheSameWeightsIsShapedAnew) {
    renderer->setBlendShapeWeight(0, 100);
    EXPECT_TRUE(near(baked()[0], {0, 2, 0}));
    EXPECT_TRUE(near(baked()[0], {0, 2, 0})) << "as kept";
    // The copy has the same vertices, names and number of shapes, and differs only in the first
    // delta, 5 instead of 2. The old shapes must be cleared first, since a name already taken is
    // refused. The weight of 100 outlives the change of mesh.
    auto other = std::make_shared<engine::Mesh>(*mesh);
    other->clearBlendShapes();
    ASSERT_TRUE(other->addBlendShape("nariz_pequeña", {{0, 5, 0}, {0, 0, 0}}));
    ASSERT_TRUE(other->addBlendShape("nariz_pequena", {{0, 0, 0}, {4, 0, 0}}));
    renderer->setSharedMesh(other);
    EXPECT_TRUE(near(baked()[0], {0, 5, 0}));
}

TEST_F(BlendShapeTest, ShapesAreFoundByTheirExactUtf8Name) {
    EXPECT_EQ(mesh->blendShapeCount(), 2);
    EXPECT_EQ(mesh->getBlendShapeIndex("nariz_pequeña"), 0);
    EXPECT_EQ(mesh->getBlendShapeIndex("nariz_pequena"), 1);
    EXPECT_EQ(mesh->getBlendShapeIndex("Nariz_pequena"), -1);
    EXPECT_EQ(mesh->getBlendShapeIndex(""), -1);
    EXPECT_EQ(mesh->getBlendShapeName(0), "nariz_pequeña");

    EXPECT_FALSE(mesh->addBlendShape("nariz_pequena", {{0, 0, 0}, {0, 0, 0}})) << "name taken";
    EXPECT_FALSE(mesh->addBlendShape("short", {{0, 0, 0}})) << "wrong vertex count";
    renderer->setBlendShapeWeight(5, 100);
    EXPECT_EQ(renderer->getBlendShapeWeight(5), 0) << "an index out of range is ignored";
}

TEST_F(BlendShapeTest, ShapesApplyBeforeTheBones) {
    engine::Transform* a = &bones[0]->transform();
    // Weights and bind pose are set directly here; bind() would replace the vertices that the
    // shapes belong to.
    mesh->boneWeights = {weights(0, 1), weights(0, 1)};
    mesh->bindposes = {glm::inverse(engine::localToWorldMatrix(*a))};
    renderer->setSharedMesh(mesh);
    renderer->setBones({a});
    renderer->setBlendShapeWeight(0, 100);
    // Shaped first, the vertex is (-1, 1, 0) away from A, which the turn makes (-1, -1, 0), so it
    // lands on the origin. Bones first would give (2, 0, 0) and then (2, 2, 0) with the delta.
    a->localRotation = Quat::euler(0, 0, 90);
    // Shaped to (0, 2, 0) in the mesh's space, then turned about A at (1, 1, 0).
    EXPECT_TRUE(near(baked()[0], {0, 0, 0}));
}

}  // namespace
