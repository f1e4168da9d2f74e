/*
 * Checks the geometry of generated meshes: single shapes by their bounds, normals and indices,
 * then several parts merged by a MeshBuilder. The builder takes placed parts one after another,
 * and build turns them into one mesh with sub-meshes, colours and bone weights.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/primitives.h"

namespace {

using engine::MeshBuilder;
using engine::Primitive;
using engine::PrimitiveShape;
using engine::Vec3;

TEST(Primitives, EachShapeFillsItsSizeWithOutwardNormals) {
    const struct {
        PrimitiveShape shape;
        Vec3 size;
    } cases[] = {{PrimitiveShape::Box, {2, 1, 0.5f}},
                 {PrimitiveShape::Cylinder, {1, 3, 1}},
                 {PrimitiveShape::Sphere, {0.5f, 0.5f, 0.5f}},
                 {PrimitiveShape::Capsule, {0.4f, 2, 0.4f}},
                 {PrimitiveShape::Quad, {3, 2, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shape));
        auto mesh = engine::createPrimitiveMesh({c.shape, c.size, 16});
        ASSERT_EQ(mesh->subMeshCount(), 1);
        EXPECT_GT(mesh->triangleCount(), 0u);
        EXPECT_NEAR(mesh->bounds().extents.x, c.size.x / 2, 1e-4f);
        EXPECT_NEAR(mesh->bounds().extents.y, c.size.y / 2, 1e-4f);
        EXPECT_NEAR(mesh->bounds().extents.z, c.size.z / 2, 1e-4f);
        EXPECT_NEAR(mesh->bounds().center.magnitude(), 0, 1e-4f);
        for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
            const Vec3& n = mesh->normals[i];
            EXPECT_NEAR(n.magnitude(), 1, 1e-3f);
            if (c.shape != PrimitiveShape::Quad) {
                // Each shape is convex and centred on the origin, so an outward normal never
                // points back towards the centre and its dot product with the position is not
                // negative. The quad is left out because it is flat and passes through the origin,
                // which makes the product 0 whichever way it faces.
                EXPECT_GE(Vec3::dot(n, mesh->vertices[i]), -1e-4f) << "vertex " << i;
            }
        }
        for (std::uint32_t index : mesh->subMeshes[0])
            EXPECT_LT(index, mesh->vertices.size());
    }
}

TEST(Primitives, TheBuilderMergesPlacedPartsIntoSubMeshesAndBones) {
    MeshBuilder builder;
    // The last two arguments are the sub-mesh, 2, and the bone, 1. The quad below gives neither
    // and lands in sub-mesh 0 on no bone.
    builder.add({PrimitiveShape::Box}, {0, 0, 0}, engine::Quat::identity(), engine::Color::red(), 2,
                1);
    builder.add({PrimitiveShape::Quad}, {5, 0, 0});
    auto mesh = builder.build("parts");
    EXPECT_EQ(mesh->name, "parts");
    ASSERT_EQ(mesh->subMeshCount(), 3);
    EXPECT_EQ(mesh->subMeshes[0].size(), 6u) << "the quad";
    // Nothing was added to sub-mesh 1, yet it exists, so that the box keeps the index it asked
    // for.
    EXPECT_TRUE(mesh->subMeshes[1].empty());
    // Six faces of two triangles, three indices each.
    EXPECT_EQ(mesh->subMeshes[2].size(), 36u) << "the box";
    for (std::uint32_t index : mesh->subMeshes[0])
        EXPECT_NEAR(mesh->vertices[index].x, 5, 1.0f);
    ASSERT_EQ(mesh->boneWeights.size(), mesh->vertices.size());
    // Vertices keep the order in which parts were added: the first belongs to the box, the last to
    // the quad.
    EXPECT_EQ(mesh->boneWeights[0].boneIndex[0], 1);
    EXPECT_EQ(mesh->boneWeights[0].weight[0], 1);
    EXPECT_EQ(mesh->boneWeights.back().weight[0], 0) << "the quad is on no bone";
    EXPECT_EQ(mesh->colors[0], engine::Color::red());
    EXPECT_NEAR(mesh->bounds().max().x, 5.5f, 1e-4f);
}

}  // namespace
