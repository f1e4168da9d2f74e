/*
 * Builds two bar props out of cylinders and registers their builder functions with the runtime
 * under the names GP_Glass and GP_Bottle. A builder receives a game object and gives it a mesh and
 * the materials that colour it.
 */
#include "story/town/serving_props.h"

#include <memory>
#include <string>

#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/world/mesh_renderer.h"

namespace story {

namespace {

constexpr const char* kGlass = "GP_Glass";
constexpr const char* kBottle = "GP_Bottle";

std::shared_ptr<engine::Material> tinted(const std::string& name, engine::Color color) {
    auto material = std::make_shared<engine::Material>(name);
    material->setColor(color);
    return material;
}

// A tumbler 8 cm high with an amber drink inside.
void buildGlass(engine::GameObject& glass) {
    engine::MeshBuilder builder;
    // Shapes are placed by their centre: 0.08 high at y 0.04 stands on the object's origin.
    builder.add({engine::PrimitiveShape::Cylinder, {0.06f, 0.08f, 0.06f}}, {0, 0.04f, 0},
                engine::Quat::identity(), engine::Color::white(), 0);
    // The drink spans y 0.005 to 0.055 and is narrower than the wall, so their surfaces do not
    // coincide. Its sub-mesh 1 takes the second material below.
    builder.add({engine::PrimitiveShape::Cylinder, {0.052f, 0.05f, 0.052f}}, {0, 0.03f, 0},
                engine::Quat::identity(), engine::Color::white(), 1);
    glass.addComponent<engine::MeshFilter>()->mesh = builder.build(kGlass);
    glass.addComponent<engine::MeshRenderer>()->materials = {
        tinted("glass_wall", {0.8f, 0.9f, 0.95f, 1}),
        tinted("glass_drink", {0.85f, 0.55f, 0.15f, 1})};
}

// A green bottle 28 cm high: a body and a narrow neck.
void buildBottle(engine::GameObject& bottle) {
    engine::MeshBuilder builder;
    builder.add({engine::PrimitiveShape::Cylinder, {0.075f, 0.2f, 0.075f}}, {0, 0.1f, 0},
                engine::Quat::identity(), engine::Color::white(), 0);
    // The neck starts at 0.24 - 0.04 = 0.2, where the body ends, and shares the body's sub-mesh
    // and material.
    builder.add({engine::PrimitiveShape::Cylinder, {0.028f, 0.08f, 0.028f}}, {0, 0.24f, 0},
                engine::Quat::identity(), engine::Color::white(), 0);
    bottle.addComponent<engine::MeshFilter>()->mesh = builder.build(kBottle);
    bottle.addComponent<engine::MeshRenderer>()->materials = {
        tinted("bottle_glass", {0.15f, 0.45f, 0.2f, 1})};
}

}  // namespace

void registerServingProps(engine::Runtime& runtime) {
    runtime.registerPrefab(kGlass, buildGlass);
    runtime.registerPrefab(kBottle, buildBottle);
}

}  // namespace story
