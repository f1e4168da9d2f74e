#include "view/house_presentation.h"

#include <algorithm>
#include <memory>

#include "engine/core/object.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "engine/world/animation_clip.h"
#include "engine/world/animator.h"
#include "engine/world/mesh_renderer.h"
#include "house/house_scenes.h"
#include "view/emblems/set_logo_team.h"
#include "view/lighting/day_light_controller.h"

namespace view {

namespace {

using engine::GameObject;

// One day of the sun: high at noon (0), low at dusk (0.25) and dawn (0.75), under the floor
// at midnight (0.5), so the house is lit by the ambient light alone at night.
std::shared_ptr<const engine::AnimationClip> sunDayClip() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Sun_Day";
    clip->length = 24;
    clip->loop = true;
    const std::vector<std::pair<float, float>> elevation{
        {0, 70}, {6, 12}, {12, -40}, {18, 12}, {24, 70}};
    engine::AnimationCurve curve;
    for (size_t i = 0; i < elevation.size(); ++i) {
        const auto& [time, value] = elevation[i];
        const auto& before = elevation[i == 0 ? i : i - 1];
        const auto& after = elevation[i + 1 < elevation.size() ? i + 1 : i];
        const float slope = after.first > before.first
                                ? (after.second - before.second) / (after.first - before.first)
                                : 0;
        curve.addKey({time, value, slope, slope});
    }
    clip->curves.push_back({"Sun", engine::BoneChannel::RotationX, curve});
    return clip;
}

void buildDayCycle() {
    GameObject* sun = GameObject::find("Sun");
    GameObject* cycle = GameObject::create("Day_Cycle");
    if (sun) sun->transform().setParent(&cycle->transform(), true);
    auto* animator = cycle->addComponent<engine::Animator>();
    const auto clip = sunDayClip();
    for (const char* name :
         {DayLightController::kHouseAnimation, DayLightController::kTeamHouseAnimation}) {
        engine::AnimatorState state;
        state.name = name;
        state.length = clip->length;
        state.loop = true;
        state.clips = {clip};
        animator->addState(state);
    }
    animator->speed = 0;
    cycle->addComponent<DayLightController>();
}

// A banner on the training room's back wall; the club's emblem goes on it once it is known.
void buildEmblemBanner() {
    engine::Vec3 place{0, 1.5f, 3};
    if (GameObject* room = GameObject::find("Room_Training"))
        if (auto* walls = room->getComponent<engine::MeshRenderer>()) {
            const engine::Bounds box = walls->worldBounds();
            place = {box.center.x, 1.5f, box.max().z - 0.1f};
        }
    GameObject* banner = GameObject::create("Team_Logo_Banner");
    banner->transform().setPosition(place);
    engine::Primitive board;
    board.size = {1.2f, 1.2f, 0.04f};
    banner->addComponent<engine::MeshFilter>()->mesh =
        engine::createPrimitiveMesh(board, "Team_Logo_Banner");
    auto material = std::make_shared<engine::Material>("Team_Logo", engine::ShadingModel::Unlit);
    material->setColor({0.85f, 0.85f, 0.9f, 1});
    banner->addComponent<engine::MeshRenderer>()->setMaterial(material);
    banner->addComponent<SetLogoTeam>()->materialTeam = material;
}

}  // namespace

void buildHousePresentation(const std::string& sceneName) {
    const auto& names = house::houseSceneNames();
    if (std::find(names.begin(), names.end(), sceneName) == names.end()) return;
    buildDayCycle();
    buildEmblemBanner();
}

}  // namespace view
