/*
 * Builds a small scene by code in which the developer test components can be tried. One root holds
 * a character with exchangeable pieces, a box with blend-shape sliders, a prop with a hook and an
 * object carrying several small test components. The helpers make the coloured boxes, and the
 * builder links them to the components that use them.
 */
#include "debug/tools/developer_test_set.h"

#include <memory>
#include <string>

#include "debug/tools/blend_shape_slider.h"
#include "debug/tools/prop_attach_test.h"
#include "debug/tools/small_test_components.h"
#include "debug/tools/test_customizer_debug_print.h"
#include "debug/tools/test_piezas_pj.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/world/animator.h"
#include "engine/world/skinned_mesh_renderer.h"

namespace debug {

namespace {

// Each call makes a new material, so recolouring one piece leaves the others alone even when they
// began with the same colour.
std::shared_ptr<engine::Material> material(const std::string& name, engine::Color color) {
    auto made = std::make_shared<engine::Material>(name, engine::ShadingModel::Lit);
    made->setColor(color);
    return made;
}

// A piece of the test character: a box drawn by a skinned mesh, so the sliders can shape it.
engine::GameObject* piece(engine::GameObject& parent, const std::string& name, engine::Vec3 at,
                          engine::Vec3 size, engine::Color color) {
    engine::GameObject* object = engine::GameObject::create(name);
    // With false the object keeps its local values instead of its world place, and the position
    // set next is read relative to the parent.
    object->transform().setParent(&parent.transform(), false);
    object->transform().localPosition = at;
    engine::Primitive shape;
    shape.size = size;
    auto* mesh = object->addComponent<engine::SkinnedMeshRenderer>();
    mesh->setSharedMesh(engine::createPrimitiveMesh(shape, name));
    mesh->setMaterial(material(name, color));
    return object;
}

// Makes one piece per colour, all at the same place and size, as alternatives for one slot. Names
// are numbered from 1, so two head colours give Head 1 and Head 2.
void addPieces(engine::GameObject& body, test_piezas_pj::PieceList& list, const char* name,
               engine::Vec3 at, engine::Vec3 size, std::initializer_list<engine::Color> colors) {
    int i = 0;
    for (const engine::Color& color : colors)
        list.emplace_back(
            piece(body, std::string(name) + " " + std::to_string(++i), at, size, color));
}

}  // namespace

engine::GameObject* buildDeveloperToolsTestSet() {
    engine::GameObject* root = engine::GameObject::create("Developer Tools Test Set");

    engine::GameObject* body = engine::GameObject::create("Test Character");
    body->transform().setParent(&root->transform(), false);
    auto* pieces = body->addComponent<test_piezas_pj>();
    addPieces(*body, pieces->listCabezas, "Head", {0, 1.6f, 0}, {0.25f, 0.3f, 0.25f},
              {{0.86f, 0.7f, 0.6f, 1}, {0.7f, 0.55f, 0.45f, 1}});
    addPieces(*body, pieces->listPelos, "Hair", {0, 1.8f, 0}, {0.28f, 0.08f, 0.28f},
              {{0.2f, 0.15f, 0.1f, 1}, {0.8f, 0.7f, 0.3f, 1}});
    addPieces(*body, pieces->listTorsos, "Torso", {0, 1.15f, 0}, {0.45f, 0.6f, 0.25f},
              {{0.2f, 0.4f, 0.8f, 1}, {0.8f, 0.2f, 0.2f, 1}});
    addPieces(*body, pieces->listPiernas, "Legs", {0, 0.5f, 0}, {0.4f, 0.7f, 0.22f},
              {{0.15f, 0.15f, 0.2f, 1}, {0.3f, 0.3f, 0.35f, 1}});
    addPieces(*body, pieces->listPies, "Feet", {0, 0.07f, 0.05f}, {0.4f, 0.14f, 0.3f},
              {{0.1f, 0.1f, 0.1f, 1}, {0.9f, 0.9f, 0.9f, 1}});
    // Runs after the legs have been added, since it walks their list. The materials are made
    // inside the loop, so each pair of legs has three of its own and shares none with the other
    // pair.
    for (const auto& legs : pieces->listPiernas) {
        auto* materials = legs->addComponent<pieza>();
        materials->materialList = {material("Jeans", {0.2f, 0.3f, 0.6f, 1}),
                                   material("Chinos", {0.75f, 0.65f, 0.45f, 1}),
                                   material("Track", {0.1f, 0.1f, 0.1f, 1})};
    }
    auto skin = material("Skin", {0.86f, 0.7f, 0.6f, 1});
    pieces->listMaterialsSkin = {skin};
    // The first entry equals the Skin material's starting colour, so the list begins with the look
    // the material already has.
    pieces->listSkinColors = {
        {0.86f, 0.7f, 0.6f, 1}, {0.6f, 0.45f, 0.35f, 1}, {0.4f, 0.28f, 0.2f, 1}};
    body->addComponent<ObjectNote>()->Text = "Pieces cycle with the buttons on the left.";

    engine::GameObject* face =
        piece(*root, "Face Shapes", {1.2f, 1.6f, 0}, {0.25f, 0.3f, 0.25f}, {0.86f, 0.7f, 0.6f, 1});
    // The offset is added to the column's base of 925, which puts these sliders at x 1075.
    face->addComponent<BlendShapeSlider>()->offsetBotones = 150;

    engine::GameObject* prop = engine::GameObject::create("Breaking Prop");
    prop->transform().setParent(&root->transform(), false);
    prop->transform().localPosition = engine::Vec3(-1.2f, 1.0f, 0);
    // The animator goes on before PropAttachTest, so it is already on the object when that
    // component is added.
    prop->addComponent<engine::Animator>();
    auto* attach = prop->addComponent<PropAttachTest>();
    engine::GameObject* hook = engine::GameObject::create("Hook");
    hook->transform().setParent(&prop->transform(), false);
    // Hook is a plain pointer to the child's transform, so it is valid only as long as the Hook
    // object exists.
    attach->Hook = &hook->transform();

    engine::GameObject* logger = engine::GameObject::create("Switch Logger");
    // These components share one object under the root, so they are switched on and off together
    // with it.
    logger->transform().setParent(&root->transform(), false);
    logger->addComponent<TestEnable>();
    logger->addComponent<DrawGuizmo>();
    logger->addComponent<TestScript>();
    logger->addComponent<TestCompression>();
    logger->addComponent<TestCustomizerDebugPrint>();
    return root;
}

}  // namespace debug
