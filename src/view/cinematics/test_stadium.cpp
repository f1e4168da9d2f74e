#include "view/cinematics/test_stadium.h"

#include <string>

#include "club/house/house_looks.h"
#include "club/house/house_nav_mesh.h"
#include "club/house/plain_props.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "view/cinematics/torneo_actions.h"

namespace view {

namespace {

using engine::GameObject;
using engine::Vec3;

GameObject* place(GameObject* parent, const std::string& name, Vec3 position) {
    GameObject* object = GameObject::create(name);
    object->transform().setParent(&parent->transform(), false);
    object->transform().localPosition = position;
    return object;
}

// A row of four computers along x, turned by `yaw`; each gamer sits on the computer's -z side,
// facing +z like a seated member, so he looks at the screen (which faces -z).
std::vector<house::GamePropComputer_Base*> row(GameObject* room, const std::string& team, float z,
                                               float yaw) {
    std::vector<house::GamePropComputer_Base*> computers;
    for (int i = 0; i < 4; ++i) {
        GameObject* object =
            place(room, "PC_" + team + "_" + std::to_string(i + 1), {i * 1.6f - 2.4f, 0, z});
        object->transform().localRotation = engine::Quat::euler(0, yaw, 0);
        object->addComponent<engine::BoxCollider>()->size = {1.2f, 1, 0.8f};
        auto* computer = object->addComponent<house::GamePropPCGamer>();
        computer->StartAction = place(object, "StartAction", {0, 0, -0.75f});
        computers.push_back(computer);
    }
    return computers;
}

}  // namespace

TorneoActions* buildTestStadium() {
    GameObject* stadium = GameObject::create("Stadium");
    place(stadium, "Floor", {0, 0, 0})->addComponent<engine::BoxCollider>()->size = {20, 0.1f, 16};
    GameObject* room = place(stadium, "Stadium_Rows", {0, 0, 0});
    auto* module = stadium->addComponent<TorneoActions>();
    // The two teams face each other across their screens.
    module->TeamAComputers = row(room, "A", 1.2f, 180);
    module->TeamBComputers = row(room, "B", -1.2f, 0);
    module->SceneEnterAnchor = &place(stadium, "Scene_Enter", {7, 0, 6})->transform();
    house::buildHouseNavMesh(*stadium);
    house::dressHouse(*stadium, 4);
    return module;
}

}  // namespace view
