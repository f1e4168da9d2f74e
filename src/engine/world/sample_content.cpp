/*
 * Builds small test objects out of primitives: a room, a table and a skinned figure, with an
 * animator controller whose curves name the figure's bones. Room and table are merged by
 * MeshBuilder and wrapped by meshObject(), while the figure goes through buildSkeleton() and then
 * buildSkinnedMesh(). The bone names in buildFigure() are repeated in poseFigure() and
 * figureController(), so a renamed bone must be changed in all three.
 */
#include "engine/world/sample_content.h"

#include <cmath>

#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/world/animator_controller.h"
#include "engine/world/camera.h"
#include "engine/world/light.h"
#include "engine/world/mesh_renderer.h"
#include "engine/world/skeleton.h"
#include "engine/world/skinned_mesh_renderer.h"

namespace engine {
namespace {

// The object is created in the parent's scene when there is a parent. The order of `materials`
// must follow the sub-mesh numbers given to the builder, since sub-mesh i is drawn with material
// i.
GameObject* meshObject(const std::string& name, Transform* parent, std::shared_ptr<Mesh> mesh,
                       std::vector<std::shared_ptr<Material>> materials) {
    GameObject* object = GameObject::create(name, parent ? parent->gameObject().scene() : nullptr);
    if (parent) object->transform().setParent(parent, false);
    object->addComponent<MeshFilter>()->mesh = std::move(mesh);
    object->addComponent<MeshRenderer>()->materials = std::move(materials);
    return object;
}

std::shared_ptr<Material> plain(const std::string& name, const Color& color) {
    auto material = std::make_shared<Material>(name);
    material->setColor(color);
    return material;
}

}  // namespace

GameObject* buildRoom(Transform* parent) {
    MeshBuilder builder;
    const Primitive floor{PrimitiveShape::Box, {6, 0.1f, 6}};
    const Primitive sideWall{PrimitiveShape::Box, {0.1f, 3, 6}};
    const Primitive backWall{PrimitiveShape::Box, {6, 3, 0.1f}};
    // The floor is 0.1 thick and centred at -0.05, which puts its upper face at y = 0. The walls
    // are 3 high and centred at 1.5, so they stand on that face.
    builder.add(floor, {0, -0.05f, 0}, Quat::identity(), {0.55f, 0.45f, 0.35f, 1}, 0);
    builder.add(backWall, {0, 1.5f, 3}, Quat::identity(), {0.8f, 0.8f, 0.75f, 1}, 1);
    builder.add(sideWall, {-3, 1.5f, 0}, Quat::identity(), {0.75f, 0.8f, 0.85f, 1}, 1);
    builder.add(sideWall, {3, 1.5f, 0}, Quat::identity(), {0.85f, 0.75f, 0.7f, 1}, 1);
    // The tints are in the vertices here and both materials are white; buildTable() does the
    // opposite, with white vertices and coloured materials.
    return meshObject("Room", parent, builder.build("room"),
                      {plain("floor", Color::white()), plain("walls", Color::white())});
}

GameObject* buildTable(Transform* parent) {
    MeshBuilder builder;
    builder.add({PrimitiveShape::Box, {1.6f, 0.08f, 0.9f}}, {0, 0.76f, 0}, Quat::identity(),
                Color::white(), 0);
    // A leg 0.72 high and centred at 0.36 ends at y = 0.72, just where the underside of the top
    // lies (0.76 less half of 0.08).
    const Primitive leg{PrimitiveShape::Cylinder, {0.08f, 0.72f, 0.08f}, 10};
    for (float x : {-0.7f, 0.7f})
        for (float z : {-0.35f, 0.35f})
            builder.add(leg, {x, 0.36f, z}, Quat::identity(), Color::white(), 1);
    GameObject* table =
        meshObject("Table", parent, builder.build("table"),
                   {plain("wood", {0.6f, 0.38f, 0.2f, 1}), plain("metal", {0.3f, 0.3f, 0.33f, 1})});
    table->transform().localPosition = {0, 0, 1};
    return table;
}

GameObject* buildFigure(Transform* parent) {
    GameObject* figure =
        GameObject::create("Figure", parent ? parent->gameObject().scene() : nullptr);
    if (parent) figure->transform().setParent(parent, false);
    // Each place is relative to the parent, so the head joint stands at 0.95 + 0.2 + 0.45 = 1.6. A
    // parent must be listed before its children, and "Spine" must stay second because the "Belly"
    // shape below looks for slot 1.
    const std::vector<BoneSpec> bones = {{"Hips", "", {0, 0.95f, 0}},
                                         {"Spine", "Hips", {0, 0.2f, 0}},
                                         {"Head", "Spine", {0, 0.45f, 0}},
                                         {"LeftArm", "Spine", {-0.24f, 0.38f, 0}},
                                         {"RightArm", "Spine", {0.24f, 0.38f, 0}},
                                         {"LeftLeg", "Hips", {-0.11f, -0.05f, 0}},
                                         {"RightLeg", "Hips", {0.11f, -0.05f, 0}}};
    Skeleton skeleton = buildSkeleton(bones, figure->transform());
    const Color skin{0.93f, 0.76f, 0.62f, 1}, shirt{0.2f, 0.45f, 0.8f, 1},
        trousers{0.2f, 0.2f, 0.25f, 1};
    const Primitive limb{PrimitiveShape::Capsule, {0.13f, 0.62f, 0.13f}, 12};
    const Primitive leg{PrimitiveShape::Capsule, {0.16f, 0.9f, 0.16f}, 12};
    // Each offset runs from the bone to the middle of its part, so a limb hangs below its joint
    // and turns about it. The last number is the sub-mesh, 0 for skin and 1 for cloth, in the
    // order of the materials passed below.
    const std::vector<BodyPartSpec> parts = {
        {{PrimitiveShape::Capsule, {0.42f, 0.7f, 0.26f}, 12},
         "Spine",
         {0, 0.12f, 0},
         Quat::identity(),
         shirt,
         1},
        {{PrimitiveShape::Sphere, {0.26f, 0.3f, 0.26f}, 12},
         "Head",
         {0, 0.12f, 0},
         Quat::identity(),
         skin,
         0},
        {limb, "LeftArm", {-0.04f, -0.28f, 0}, Quat::identity(), skin, 0},
        {limb, "RightArm", {0.04f, -0.28f, 0}, Quat::identity(), skin, 0},
        {leg, "LeftLeg", {0, -0.42f, 0}, Quat::identity(), trousers, 1},
        {leg, "RightLeg", {0, -0.42f, 0}, Quat::identity(), trousers, 1}};
    SkinnedMeshRenderer* renderer =
        buildSkinnedMesh(*figure, skeleton, parts, "figure",
                         {plain("skin", Color::white()), plain("cloth", Color::white())});
    // "Belly" pushes the front of the torso out.
    auto mesh = renderer->sharedMesh();
    // A blend shape needs one delta for each mesh vertex, in the same order.
    std::vector<Vec3> belly(mesh->vertices.size());
    for (std::size_t i = 0; i < belly.size(); ++i) {
        const Vec3& v = mesh->vertices[i];
        // The torso is the one part on slot 1, and its front is the -z side. Full weight moves
        // those vertices by 0.12, a weight of 50 by 0.06.
        if (mesh->boneWeights[i].boneIndex[0] == 1 && v.z < 0) belly[i] = {0, 0, -0.12f};
    }
    mesh->addBlendShape("Belly", std::move(belly));
    // Setting the mesh again makes the renderer size its weight list to include the shape just
    // added.
    renderer->setSharedMesh(mesh);
    return figure;
}

// The rotations are set outright rather than added to the present ones, so posing twice gives the
// same result. An object without a skinned mesh renderer is left as it is.
void poseFigure(GameObject& figure) {
    auto* renderer = figure.getComponent<SkinnedMeshRenderer>();
    if (!renderer) return;
    for (Transform* bone : renderer->bones()) {
        if (!bone) continue;
        const std::string& name = bone->gameObject().name();
        if (name == "RightArm") bone->localRotation = Quat::euler(0, 0, 110);
        if (name == "LeftArm") bone->localRotation = Quat::euler(-30, 0, 0);
        if (name == "LeftLeg") bone->localRotation = Quat::euler(-35, 0, 0);
        if (name == "Head") bone->localRotation = Quat::euler(0, 30, 0);
    }
}

namespace {

// A swing of `amplitude` degrees each way over one loop of `seconds`, starting at `phase` (0..1).
BoneCurve swing(const std::string& bone, BoneChannel channel, float amplitude, float seconds,
                float phase = 0) {
    constexpr float kTau = 6.2831853f;
    AnimationCurve curve;
    constexpr int kKeys = 8;
    // Eight steps need nine keys: the last lies a full turn after the first and has the same value
    // and slope, so the loop closes without a jump.
    for (int i = 0; i <= kKeys; ++i) {
        float at = static_cast<float>(i) / kKeys;
        float angle = kTau * (at + phase);
        // This is the derivative of the sine by time in seconds, used on both sides of the key.
        // With amplitude 30 over 1 second it is about 188 degrees per second at key 0 and about 0
        // at key 2, where the angle peaks at 30.
        float slope = amplitude * kTau / seconds * std::cos(angle);
        curve.addKey({at * seconds, amplitude * std::sin(angle), slope, slope});
    }
    return {bone, channel, curve};
}

}  // namespace

std::shared_ptr<const AnimatorController> figureController() {
    auto idle = std::make_shared<AnimationClip>();
    idle->name = "Figure_Idle";
    idle->length = 2;
    idle->loop = true;
    // Both swings last as long as the clip, so they end where they began. The quarter phase starts
    // the head at its full 4 degrees while the spine starts at 0.
    idle->curves = {swing("Spine", BoneChannel::RotationX, 2, 2),
                    swing("Head", BoneChannel::RotationY, 4, 2, 0.25f)};
    auto walk = std::make_shared<AnimationClip>();
    walk->name = "Figure_Walk";
    walk->length = 1;
    walk->loop = true;
    // Half a loop of phase sets the legs against each other, and each arm shares its phase with
    // the opposite leg.
    walk->curves = {swing("LeftLeg", BoneChannel::RotationX, 30, 1),
                    swing("RightLeg", BoneChannel::RotationX, 30, 1, 0.5f),
                    swing("LeftArm", BoneChannel::RotationX, 20, 1, 0.5f),
                    swing("RightArm", BoneChannel::RotationX, 20, 1),
                    swing("Spine", BoneChannel::RotationY, 5, 1)};
    // The events fall where the leg swings peak, at a quarter and at three quarters of the loop.
    walk->events = {{0.25f, "Footstep"}, {0.75f, "Footstep"}};
    AnimatorState move;
    move.name = "Move";
    // The clip order matters to the blend: idle belongs to the low end of "velocity" and walk to
    // the high end. The blend parameter must be spelled as in the controller's parameter list
    // below.
    move.clips = {idle, walk};
    move.blendParameter = "velocity";
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "Figure";
    controller->parameters = {{"velocity", AnimatorParameterType::Float}};
    controller->layers.push_back({"Base", {move}});
    return controller;
}

SampleRoom buildSampleRoom() {
    SampleRoom scene;
    scene.room = buildRoom();
    scene.table = buildTable();
    GameObject* sun = GameObject::create("Light");
    sun->transform().localRotation = Quat::euler(50, -30, 0);
    scene.light = sun->addComponent<Light>();
    GameObject* eye = GameObject::create("Camera");
    // Camera::main() finds the camera by this tag.
    eye->setTag("MainCamera");
    eye->transform().localPosition = {0, 1.7f, -2.6f};
    eye->transform().localRotation = Quat::euler(18, 0, 0);
    scene.camera = eye->addComponent<Camera>();
    scene.camera->backgroundColor = {0.1f, 0.12f, 0.16f, 1};
    return scene;
}

}  // namespace engine
