/*
 * Assembles a small scene under one root object: a floor, a mirror and the dressing spot. Floor
 * and mirror come from the same box helper, which parents them to the root, so moving the root
 * moves the whole set.
 */
#include "debug/wardrobe/npc_generator_set.h"

#include <memory>
#include <string>

#include "characters/animation/mirror_effect.h"
#include "characters/dressing_spot.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/world/mesh_renderer.h"

namespace debug {

namespace {

// Makes a lit box with its own mesh and material, so recolouring one box leaves the others alone.
// The position is relative to the parent.
engine::GameObject* box(engine::GameObject& parent, const std::string& name, engine::Vec3 position,
                        engine::Vec3 size, engine::Color color) {
    engine::GameObject* object = engine::GameObject::create(name);
    object->transform().setParent(&parent.transform(), false);
    object->transform().localPosition = position;
    engine::Primitive shape;
    shape.size = size;
    object->addComponent<engine::MeshFilter>()->mesh = engine::createPrimitiveMesh(shape, name);
    auto material = std::make_shared<engine::Material>(name, engine::ShadingModel::Lit);
    material->setColor(color);
    object->addComponent<engine::MeshRenderer>()->setMaterial(material);
    return object;
}

}  // namespace

engine::GameObject* buildNpcGeneratorSet() {
    engine::GameObject* root = engine::GameObject::create("NPC Generator Set");
    // For a box centred on its position, the top face lies at -0.05 + 0.1 / 2 = 0, level with the
    // root's origin.
    box(*root, "Floor", {0, -0.05f, 0}, {6, 0.1f, 6}, {0.42f, 0.44f, 0.5f, 1});
    // The character faces +z, where the camera anchors are; the mirror stands at its side.
    engine::GameObject* mirror =
        box(*root, "Mirror", {-1.2f, 1.0f, 0.3f}, {0.05f, 1.9f, 0.9f}, {0.72f, 0.8f, 0.88f, 1});
    auto* reflection = mirror->addComponent<characters::MirrorReflection>();
    // The reflection is added first because the effect keeps a pointer to it; both sit on the
    // mirror object.
    mirror->addComponent<characters::MirrorEffect>()->mirrorReflection = reflection;
    characters::buildDressingSpot()->transform().setParent(&root->transform(), false);
    return root;
}

}  // namespace debug
