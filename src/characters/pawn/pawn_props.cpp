/*
 * Supplies the phone prop: a box and a quad joined into one mesh, with a material for each, under
 * a builder that is registered with the runtime by template name.
 */
#include "characters/pawn/pawn_props.h"

#include <memory>

#include "engine/core/runtime.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/world/mesh_renderer.h"

namespace core {

namespace {

// A dark handset, 7 by 14 cm, its screen facing forward.
void buildPhone(engine::GameObject& phone) {
    engine::MeshBuilder builder;
    builder.add({engine::PrimitiveShape::Box, {0.07f, 0.14f, 0.01f}}, {}, engine::Quat::identity(),
                engine::Color::white(), 0);
    // The box is 0.01 deep, so its face lies at z = -0.005; the quad at -0.0055 stands half a
    // millimetre clear and does not flicker against it.
    builder.add({engine::PrimitiveShape::Quad, {0.062f, 0.125f, 1}}, {0, 0, -0.0055f},
                engine::Quat::identity(), engine::Color::white(), 1);
    phone.addComponent<engine::MeshFilter>()->mesh = builder.build(kPhoneTemplate);
    auto body = std::make_shared<engine::Material>("phone_body");
    body->setColor({0.12f, 0.12f, 0.14f, 1});
    auto screen = std::make_shared<engine::Material>("phone_screen", engine::ShadingModel::Unlit);
    screen->setColor({0.35f, 0.6f, 0.9f, 1});
    // Body first, screen second, matching the 0 and 1 given to the two add calls.
    phone.addComponent<engine::MeshRenderer>()->materials = {body, screen};
}

}  // namespace

void registerPawnProps(engine::Runtime& runtime) {
    runtime.registerPrefab(kPhoneTemplate, buildPhone);
}

}  // namespace core
