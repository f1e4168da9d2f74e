/*
 * Builds simple meshes in code for the floor marker and the basic computer parts, so that they
 * need no model files. partShapes describes each part as a few primitives with one colour, and
 * registerStoryPropContent registers a prefab for each, built by buildSolid when the prefab is
 * used. basicHardwareParts lists the same parts by type and id for code that offers them. The two
 * tables are joined only by the id text, so a new part needs an entry in both.
 */
#include "story/props/story_prop_content.h"

#include <memory>

#include "engine/core/runtime.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/world/mesh_renderer.h"

namespace story {
namespace {

using engine::PrimitiveShape;
using engine::Vec3;

// One primitive of a mesh; `at` is its offset from the object's origin, without rotation.
struct Piece {
    PrimitiveShape shape;
    Vec3 size;
    Vec3 at;
};

// One plain-coloured mesh made of a few primitives.
void buildSolid(engine::GameObject& object, const std::string& name,
                const std::vector<Piece>& pieces, engine::Color color,
                engine::ShadingModel shading = engine::ShadingModel::Lit) {
    // The pieces are merged into one mesh, so an object needs a single filter, renderer and
    // material. Vertices are white because the colour comes from the material.
    engine::MeshBuilder builder;
    for (const Piece& piece : pieces)
        builder.add({piece.shape, piece.size}, piece.at, engine::Quat::identity(),
                    engine::Color::white(), 0);
    object.addComponent<engine::MeshFilter>()->mesh = builder.build(name);
    auto material = std::make_shared<engine::Material>(name, shading);
    material->setColor(color);
    object.addComponent<engine::MeshRenderer>()->materials = {material};
}

// The look of one part, found by an id that becomes "Prop_" plus id when the prefab is registered.
struct PartShape {
    const char* id;
    std::vector<Piece> pieces;
    engine::Color color;
};

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// Heights start at the anchor's level: the case is 0.42 tall and its centre is at 0.21, so it
// stands on that level and not half sunk in it.
const std::vector<PartShape>& partShapes() {
    static const std::vector<PartShape> shapes = {
        {"case_basic",
         {{PrimitiveShape::Box, {0.2f, 0.42f, 0.42f}, {0, 0.21f, 0}}},
         {0.15f, 0.15f, 0.17f, 1}},
        {"monitor_basic",
         {{PrimitiveShape::Box, {0.56f, 0.33f, 0.03f}, {0, 0.3f, 0}},
          {PrimitiveShape::Cylinder, {0.04f, 0.13f, 0.04f}, {0, 0.07f, 0}}},
         {0.1f, 0.1f, 0.12f, 1}},
        {"keyboard_basic",
         {{PrimitiveShape::Box, {0.44f, 0.025f, 0.14f}, {0, 0.0125f, 0}}},
         {0.2f, 0.2f, 0.22f, 1}},
        {"mouse_basic",
         {{PrimitiveShape::Capsule, {0.06f, 0.1f, 0.035f}, {0, 0.02f, 0}}},
         {0.2f, 0.2f, 0.22f, 1}},
        {"mousemat_basic",
         {{PrimitiveShape::Box, {0.3f, 0.004f, 0.25f}, {0, 0.002f, 0}}},
         {0.1f, 0.25f, 0.45f, 1}},
        {"headphone_basic",
         {{PrimitiveShape::Box, {0.18f, 0.02f, 0.04f}, {0, 0.2f, 0}},
          {PrimitiveShape::Cylinder, {0.08f, 0.03f, 0.08f}, {-0.09f, 0.1f, 0}},
          {PrimitiveShape::Cylinder, {0.08f, 0.03f, 0.08f}, {0.09f, 0.1f, 0}}},
         {0.6f, 0.1f, 0.1f, 1}},
        {"chair_basic",
         {{PrimitiveShape::Box, {0.5f, 0.08f, 0.5f}, {0, 0.48f, 0}},
          {PrimitiveShape::Box, {0.5f, 0.6f, 0.08f}, {0, 0.82f, -0.21f}},
          {PrimitiveShape::Cylinder, {0.06f, 0.44f, 0.06f}, {0, 0.22f, 0}}},
         {0.2f, 0.2f, 0.25f, 1}},
        {"desk_basic",
         {{PrimitiveShape::Box, {1.4f, 0.05f, 0.7f}, {0, 0.73f, 0}},
          {PrimitiveShape::Box, {0.05f, 0.7f, 0.65f}, {-0.65f, 0.35f, 0}},
          {PrimitiveShape::Box, {0.05f, 0.7f, 0.65f}, {0.65f, 0.35f, 0}}},
         {0.55f, 0.42f, 0.3f, 1}},
        {"microphone_basic",
         {{PrimitiveShape::Cylinder, {0.08f, 0.01f, 0.08f}, {0, 0.005f, 0}},
          {PrimitiveShape::Capsule, {0.04f, 0.14f, 0.04f}, {0, 0.12f, 0}}},
         {0.3f, 0.3f, 0.32f, 1}},
        {"webcam_basic",
         {{PrimitiveShape::Sphere, {0.06f, 0.05f, 0.05f}, {0, 0.025f, 0}}},
         {0.08f, 0.08f, 0.08f, 1}},
        {"monitoraux_basic",
         {{PrimitiveShape::Box, {0.42f, 0.25f, 0.03f}, {0, 0.25f, 0}},
          {PrimitiveShape::Cylinder, {0.04f, 0.12f, 0.04f}, {0, 0.06f, 0}}},
         {0.1f, 0.1f, 0.12f, 1}},
    };
    return shapes;
}

}  // namespace

// The types must match the part names of GamePropComputer letter for letter, since GetParentAnchor
// puts an unknown type on the case's anchor. Each id must also be in partShapes: "Mouse" with
// "mouse_basic" needs the prefab "Prop_mouse_basic".
const std::vector<HardwarePartTemplate>& basicHardwareParts() {
    static const std::vector<HardwarePartTemplate> parts = {
        {"Case", "case_basic"},
        {"Monitor", "monitor_basic"},
        {"Keyboard", "keyboard_basic"},
        {"Mouse", "mouse_basic"},
        {"MouseMat", "mousemat_basic"},
        {"HeadPhone", "headphone_basic"},
        {"Chair", "chair_basic"},
        {"Desk", "desk_basic"},
        {"Microphones", "microphone_basic"},
        {"Webcam", "webcam_basic"},
        {"Monitor_Aux", "monitoraux_basic"},
    };
    return parts;
}

void registerStoryPropContent(engine::Runtime& runtime) {
    // A flat ring on the floor, lit by itself so that it shows in the dark.
    runtime.registerPrefab("FX_WalkClickEffect", [](engine::GameObject& marker) {
        // The disc is 0.01 thick and raised by 0.01, which keeps it clear of the floor's surface
        // so that the two do not flicker through each other.
        buildSolid(marker, "FX_WalkClickEffect",
                   {{PrimitiveShape::Cylinder, {0.4f, 0.01f, 0.4f}, {0, 0.01f, 0}}},
                   {0.35f, 0.85f, 1.0f, 0.8f}, engine::ShadingModel::Unlit);
    });
    for (const PartShape& shape : partShapes()) {
        std::string name = std::string("Prop_") + shape.id;
        // The name and shape are captured by copy because the builder can run long after this loop
        // has ended, when its local name no longer exists.
        runtime.registerPrefab(name, [name, shape](engine::GameObject& part) {
            buildSolid(part, name, shape.pieces, shape.color);
        });
    }
}

}  // namespace story
