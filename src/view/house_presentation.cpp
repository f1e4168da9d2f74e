#include "view/house_presentation.h"

#include <algorithm>
#include <memory>

#include "club/house/house_scenes.h"
#include "club/house/task_areas.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/render/mesh.h"
#include "engine/render/post_process_profile.h"
#include "engine/render/primitives.h"
#include "engine/world/animation_clip.h"
#include "engine/world/animator.h"
#include "engine/world/mesh_renderer.h"
#include "view/emblems/set_logo_team.h"
#include "view/lighting/day_light_controller.h"
#include "view/lighting/light_map_switcher.h"
#include "view/postprocessing/post_processing_transition.h"

namespace view {

namespace {

using engine::GameObject;

// The ambient light of every house: a dim grey, so the night is dark but for the lamps.
constexpr engine::Color kHouseAmbient{0.2f, 0.2f, 0.2f, 1};

// A curve through (hour after noon, value) keys; each key's slope comes from its neighbours, or
// is flat where `flat` asks for a held value.
engine::AnimationCurve dayCurve(const std::vector<std::pair<float, float>>& keys, bool flat) {
    engine::AnimationCurve curve;
    for (size_t i = 0; i < keys.size(); ++i) {
        const auto& [time, value] = keys[i];
        const auto& before = keys[i == 0 ? i : i - 1];
        const auto& after = keys[i + 1 < keys.size() ? i + 1 : i];
        const float slope = !flat && after.first > before.first
                                ? (after.second - before.second) / (after.first - before.first)
                                : 0;
        curve.addKey({time, value, slope, slope});
    }
    return curve;
}

// One day of the house, from noon (0) round to the next noon (24): the sun high at noon, low
// at dusk (6) and dawn (18), and pointing straight up from under the floor through the night,
// so it lights nothing and the house has the ambient light and its lamps. The lamps are lit
// from half past six in the evening (6.5) to half past seven in the morning (19.5).
std::shared_ptr<const engine::AnimationClip> dayClip() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "House_Day";
    clip->length = 24;
    clip->loop = true;
    clip->curves.push_back(
        {"Sun", engine::BoneChannel::RotationX,
         dayCurve({{0, 70}, {6, 8}, {7, -90}, {17, -90}, {18, 8}, {24, 70}}, false)});
    const engine::AnimationCurve lit =
        dayCurve({{0, 0}, {6.4f, 0}, {6.5f, 1}, {19.4f, 1}, {19.5f, 0}, {24, 0}}, true);
    for (auto channel :
         {engine::BoneChannel::ScaleX, engine::BoneChannel::ScaleY, engine::BoneChannel::ScaleZ})
        clip->curves.push_back({"Lamps", channel, lit});
    return clip;
}

std::shared_ptr<engine::Material> unlit(const std::string& name, engine::Color color) {
    auto material = std::make_shared<engine::Material>(name, engine::ShadingModel::Unlit);
    material->setColor(color);
    return material;
}

void box(GameObject* parent, const std::string& name, engine::Vec3 at, engine::Vec3 size,
         const std::shared_ptr<engine::Material>& material) {
    GameObject* object = GameObject::create(name);
    object->transform().setParent(&parent->transform(), false);
    object->transform().setPosition(at);
    engine::Primitive shape;
    shape.size = size;
    object->addComponent<engine::MeshFilter>()->mesh = engine::createPrimitiveMesh(shape, name);
    object->addComponent<engine::MeshRenderer>()->setMaterial(material);
}

// A ceiling lamp over each room and the warm pool it throws on the floor, under one group
// (at the world's origin) that the day scales to nothing by day.
void buildLamps(GameObject* cycle) {
    GameObject* lamps = GameObject::create("Lamps");
    lamps->transform().setParent(&cycle->transform(), false);
    const auto bulb = unlit("Lamp_Bulb", {1, 0.93f, 0.7f, 1});
    const auto pool = unlit("Lamp_Pool", {0.62f, 0.5f, 0.3f, 1});
    std::vector<std::pair<std::string, engine::Bounds>> rooms;
    for (auto* renderer : engine::Runtime::get().findObjectsOfType<engine::MeshRenderer>()) {
        const std::string& name = renderer->gameObject().name();
        if (name.rfind("Room_", 0) == 0) rooms.emplace_back(name, renderer->worldBounds());
    }
    std::sort(rooms.begin(), rooms.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [name, bounds] : rooms) {
        const engine::Vec3 centre = bounds.center;
        const engine::Vec3 size = bounds.extents * 2.0f;
        const float top = bounds.max().y;
        box(lamps, name + "_Lamp", {centre.x, top - 0.3f, centre.z}, {0.7f, 0.08f, 0.7f}, bulb);
        box(lamps, name + "_Lamp_Pool", {centre.x, bounds.min().y + 0.09f, centre.z},
            {size.x * 0.55f, 0.01f, size.z * 0.55f}, pool);
    }
}

void buildDayCycle() {
    GameObject* sun = GameObject::find("Sun");
    GameObject* cycle = GameObject::create("Day_Cycle");
    if (sun) sun->transform().setParent(&cycle->transform(), true);
    buildLamps(cycle);
    auto* animator = cycle->addComponent<engine::Animator>();
    const auto clip = dayClip();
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
    // The house's own ambient light under the sun and the lamps, held flat whatever else sets it.
    auto* ambient = cycle->addComponent<SetAmbientLight>();
    ambient->colorAmbient = kHouseAmbient;
    ambient->ambientIntensity = 1;
}

// The camera's look close to a day-task room: warmer, its edges darker, blended in by how near
// the camera comes to the room's middle.
std::shared_ptr<engine::PostProcessProfile> roomCloseUpProfile() {
    auto profile = std::make_shared<engine::PostProcessProfile>();
    profile->name = "House_Room_Close_Up";
    profile->colorGrading.enabled = true;
    profile->colorGrading.temperature = 15;
    profile->vignette.enabled = true;
    profile->vignette.intensity = 0.4f;
    profile->vignette.smoothness = 0.4f;
    return profile;
}

// Reaches from the room's middle past the spot the camera takes to look at the room.
constexpr float kRoomLookRange = 10;

void buildRoomLooks() {
    const auto profile = roomCloseUpProfile();
    for (auto* room : engine::Runtime::get().findObjectsOfType<house::CEOTaskGroup_Base>()) {
        GameObject* volume = GameObject::create("Room_Look");
        volume->transform().setParent(&room->transform(), false);
        auto* look = volume->addComponent<RangePostProcessingTransition>();
        look->futureProfile = profile;
        look->config.maxRange = kRoomLookRange;
        look->config.minRange = 1;
    }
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
    buildRoomLooks();
    buildEmblemBanner();
}

}  // namespace view
