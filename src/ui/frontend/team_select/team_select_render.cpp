/*
 * Builds a small stage with gamer slots, a light and a camera that draws into a texture, and fills
 * the slots with a team's gamers. Get spawns the stage on first use and keeps it in a static
 * reference that onDestroy drops again. GenerateTeamRecording dresses and poses gamers slot by
 * slot, while the camera goes on drawing into the same texture. Clear removes the gamers but
 * leaves the stage standing for the next use.
 */
#include "ui/frontend/team_select/team_select_render.h"

#include <algorithm>

#include "base/util/extensions.h"
#include "characters/customizer.h"
#include "club/house/game_mode_spawner_manager.h"
#include "data/characters/character_types.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "data/world/init_characters.h"
#include "data/world/init_teams.h"
#include "engine/core/runtime.h"
#include "engine/render/render_texture.h"
#include "engine/world/animator.h"
#include "engine/world/animator_controller.h"
#include "engine/world/camera.h"
#include "engine/world/light.h"

namespace ui {

namespace {

// The line-up stands far below the title scene, where no other camera looks.
constexpr engine::Vec3 kStagePosition{0, -600, 0};
constexpr float kSlotSpacing = 0.9f;

// Turns a pose name into the spelling of its animator trigger: "winner" gives "WINNER". The lambda
// takes unsigned char because toupper is undefined for negative values, which a plain char can
// hold.
std::string upperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void buildAsset(engine::GameObject& object) {
    object.setName(TeamSelectRender::kAssetName);
    object.transform().localPosition = kStagePosition;
    auto* render = object.addComponent<TeamSelectRender>();
    // Slots 0 to 4 get the sides 0, -1, 1, -2 and 2, so with a spacing of 0.9 they stand at x 0,
    // -0.9, 0.9, -1.8 and 1.8. A team with few gamers therefore fills the middle first. The order
    // of `gamerParentTransforms` matters, as ids are matched to slots by index.
    for (int slot = 0; slot < TeamSelectRender::kSlots; ++slot) {
        engine::GameObject* holder = engine::GameObject::create("Gamer " + std::to_string(slot));
        holder->transform().setParent(&object.transform(), false);
        // The middle slot in front, the others stepping out to both sides.
        const int side = (slot % 2 == 0) ? slot / 2 : -(slot + 1) / 2;
        holder->transform().localPosition =
            engine::Vec3{side * kSlotSpacing, 0, -0.25f * std::abs(side)};
        // The half turn points the slot's forward axis at the camera, which stands at z -5.2.
        holder->transform().localRotation = engine::Quat::euler(0, 180, 0);
        render->gamerParentTransforms.emplace_back(holder);
    }
    engine::GameObject* cameraObject = engine::GameObject::create("Team Camera");
    cameraObject->transform().setParent(&object.transform(), false);
    cameraObject->transform().localPosition = engine::Vec3{0, 1.1f, -5.2f};
    auto* camera = cameraObject->addComponent<engine::Camera>();
    camera->fieldOfView = 30;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    // The clear background and a texture format with alpha let the screen's backdrop show around
    // the gamers. The 1024 by 512 target has the same 2:1 shape as the 640 by 320 minimum of the
    // picture in the layout.
    camera->backgroundColor = engine::Color::clear();
    camera->targetTexture = engine::RenderTexture::create(TeamSelectRender::kPictureWidth,
                                                          TeamSelectRender::kPictureHeight, 24,
                                                          engine::RenderTextureFormat::ARGB32);
    render->cam = engine::Ref<engine::Camera>(camera);
    // The line-up is lit from over the camera's shoulder.
    engine::GameObject* light = engine::GameObject::create("Team Light");
    light->transform().setParent(&object.transform(), false);
    light->transform().localRotation = engine::Quat::euler(35, 15, 0);
    light->addComponent<engine::Light>()->intensity = 0.9f;
}

}  // namespace

void TeamSelectRender::registerAsset(engine::Runtime& runtime) {
    runtime.registerPrefab(kAssetName, buildAsset);
}

// A failed spawn leaves the reference empty, so the next call tries again and callers have to test
// the result. The spawner is looked up together with a new stage and may still be absent at that
// point; GenerateTeamRecording then looks again.
TeamSelectRender* TeamSelectRender::Get() {
    if (!_instance) {
        _instance = engine::Ref<TeamSelectRender>(
            core::Extensions::CheckAndSpawn<TeamSelectRender>(kAssetName, kAssetName));
        spawner =
            engine::Ref<house::GameMode_SpawnerManager>(house::GameMode_SpawnerManager::Current());
    }
    return _instance.get();
}

engine::Camera* TeamSelectRender::getCam() {
    return cam.get();
}

// Reads the static reference instead of calling Get, so clearing never spawns a stage just to
// empty it.
void TeamSelectRender::Clear() {
    TeamSelectRender* render = _instance.get();
    if (!render) return;
    for (const auto& slot : render->gamerParentTransforms)
        if (slot) core::Extensions::destroyAllChildren(slot->transform());
}

void TeamSelectRender::onDestroy() {
    // Drops the reference only when it points to this object, so the end of another render leaves
    // the current one in place.
    if (_instance.get() == this) _instance = {};
}

void TeamSelectRender::GenerateTeamRecording(const std::vector<int>& ids,
                                             const DB::CCeo_List_Init_Teams_Data& team) {
    // The list is filled once and then reshuffled in place on every call. Its five poses match the
    // five slots, so no pose repeats within a line-up; a sixth slot would wrap round to the first
    // pose through the modulo below.
    if (profileTypes.empty())
        profileTypes = {ProfileType::aggressive, ProfileType::balanced, ProfileType::defensive,
                        ProfileType::winner, ProfileType::social};
    core::Extensions::Shuffle(profileTypes);
    if (!spawner)
        spawner =
            engine::Ref<house::GameMode_SpawnerManager>(house::GameMode_SpawnerManager::Current());
    house::GameMode_SpawnerManager* characters = spawner.get();
    const std::size_t slots = gamerParentTransforms.size();
    // Stops at the shorter of the two lists: seven ids on five slots show the first five gamers.
    for (std::size_t i = 0; i < ids.size() && i < slots; ++i) {
        engine::GameObject* slotObject = gamerParentTransforms[i].get();
        if (!slotObject) continue;
        engine::Transform* slot = &slotObject->transform();
        // Emptied before the spawn, so a gamer that cannot be spawned leaves a gap and not the
        // gamer of the team shown before.
        core::Extensions::destroyAllChildren(*slot);
        engine::Transform* gamer = characters ? characters->SpawnNPC(ids[i], slot, false) : nullptr;
        if (!gamer) continue;
        gamer->setParent(slot, false);
        core::Extensions::GoToZero(*gamer);

        auto bio = DB::DAO::Ceo_List_Init_Character_Bio->getByid(ids[i]);
        // A gamer without a bio counts as male. The same value picks the cloth, the shirt material
        // and the controller, which keeps the three consistent.
        const int sex = bio ? bio->sex : static_cast<int>(DB::SexType::Male);
        auto* customizer = gamer->gameObject().getComponentInChildren<characters::Customizer>(true);
        if (customizer) {
            customizer->SetCloth(DB::Ckyn_team_dataDAO::getShirtTeamCloth(sex, team.id), true);
            if (auto material = DB::CCeo_List_Init_Teams_DataDAO::getShirtTeamMaterial(team, sex))
                customizer->SetTeamShirtMaterial(*material);
        }
        engine::Animator* animator =
            customizer ? customizer->GetAnimator()
                       : gamer->gameObject().getComponentInChildren<engine::Animator>(true);
        if (!animator) continue;
        // When the controller cannot be loaded, the animator keeps the one it came with.
        if (auto controller = engine::AnimatorController::load(
                sex == static_cast<int>(DB::SexType::Male) ? kController : kControllerFemale))
            animator->setController(controller);
        animator->setBool("ALLOW_BLENDING", false);
        // Set after the controller is swapped, because triggers are parameters of the controller
        // in use.
        animator->setTrigger(upperCase(enumName(profileTypes[i % profileTypes.size()])));
    }
}

}  // namespace ui
