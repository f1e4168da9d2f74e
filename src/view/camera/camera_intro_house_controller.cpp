/*
 * Builds and plays the house intro. registerContent registers the rig prefab and a flight for each
 * house; a rig's awake picks the flight of the current scene, and EnableCamera asks for the club's
 * emblem, switches the rig on and plays the flight. The flight's closing animation event comes
 * back through receiveAnimationEvent to EndIntroHouse, which hands the picture to the mode's
 * active camera and starts the delayed call to the player. registerContent has to run before a rig
 * wakes, because awake skips a controller that is not registered.
 */
#include "view/camera/camera_intro_house_controller.h"

#include <array>

#include "base/events/base_event.h"
#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "core/camera/camera_assets.h"
#include "core/camera/camera_holder.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"
#include "core/scene/scene_loader.h"
#include "core/sound/sound_manager.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "engine/core/runtime.h"
#include "engine/render/post_process_profile.h"
#include "engine/render/texture_files.h"
#include "engine/world/animation_clip.h"
#include "engine/world/camera.h"
#include "view/emblems/set_logo_team.h"
#include "view/emblems/team_emblem_texture.h"
#include "view/postprocessing/post_processing_animation.h"

namespace core {

namespace {

constexpr const char* kLens = "CameraIntro";
constexpr float kFlightSeconds = 6;

struct HouseIntro {
    SceneType scene;
    const char* controller;
};
// The order matters: registerContent lengthens each flight by its position here, so the first row
// gets a reach of 0 and the fifth 8.
constexpr std::array<HouseIntro, 5> kIntros{{
    {SceneType::HOUSE_CEO_1, "House_team_intro/House_team_garage_intro"},
    {SceneType::HOUSE_CEO_2, "House_team_intro/House_team_novatos_intro"},
    {SceneType::HOUSE_CEO_3, "House_team_intro/House_team_building_intro"},
    {SceneType::HOUSE_CEO_4, "House_team_intro/House_team_mansion_intro"},
    {SceneType::HOUSE_CEO_5, "House_team_intro/House_team_scifi_intro"},
}};

// A flight over the house from its front to its back, ending with the animation event that
// ends the intro. A bigger house is a longer flight.
engine::AnimatorController flight(const char* name, float reach) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = kFlightSeconds;
    auto channel = [&](engine::BoneChannel which, float from, float to) {
        // The curves address the lens by the name kLens, so buildIntroRig must give its child
        // object that same name.
        clip->curves.push_back(
            {kLens, which, engine::AnimationClip::linear(kFlightSeconds, from, to)});
    };
    // A reach of 4 flies X from -10 to 30 and starts Z at -20. The duration does not change with
    // it, so a longer path is flown faster.
    channel(engine::BoneChannel::PositionX, -6 - reach, 26 + reach);
    channel(engine::BoneChannel::PositionY, 16, 9);
    channel(engine::BoneChannel::PositionZ, -16 - reach, -8);
    channel(engine::BoneChannel::RotationX, 45, 35);
    channel(engine::BoneChannel::RotationY, 30, -20);
    // Placed 0.05 s before the end, at 5.95 s, so that it falls inside the clip.
    // receiveAnimationEvent compares this exact name.
    clip->events.push_back({kFlightSeconds - 0.05f, "EndIntroHouse", {}});
    engine::AnimatorController controller;
    controller.name = name;
    engine::AnimatorLayer layer;
    layer.name = "Base Layer";
    engine::AnimatorState state;
    state.name = "Intro";
    state.length = kFlightSeconds;
    state.clips = {clip};
    layer.states.push_back(state);
    controller.layers.push_back(layer);
    return controller;
}

void buildIntroRig(engine::GameObject& rig) {
    auto* lens = engine::GameObject::create(kLens, rig.scene());
    lens->transform().setParent(&rig.transform(), false);
    auto* camera = lens->addComponent<engine::Camera>();
    camera->fieldOfView = 60;
    camera->depth = 5;
    // A warm, slightly brighter grade for the flight, animated on the lens's own copy.
    auto grade = std::make_shared<engine::PostProcessProfile>();
    grade->name = "House_Intro";
    grade->colorGrading.enabled = true;
    grade->colorGrading.postExposure = 0.15f;
    grade->colorGrading.temperature = 12;
    grade->vignette.enabled = true;
    grade->vignette.intensity = 0.3f;
    lens->addComponent<engine::PostProcessingBehaviour>()->profile = grade;
    auto* animation = lens->addComponent<view::PostProcessingAnimation>();
    // The animated values start at the profile's own, so the animation begins from this grade and
    // not from its field defaults.
    animation->DOF_focusDistance = grade->depthOfField.focusDistance;
    animation->DOF_aperture = grade->depthOfField.aperture;
    animation->DOF_focalLength = grade->depthOfField.focalLength;
    animation->B_intensity = grade->bloom.intensity;
    animation->B_threshold = grade->bloom.threshold;
    animation->B_radius = grade->bloom.radius;
    animation->CG_postExposure = grade->colorGrading.postExposure;
    animation->CG_temperature = grade->colorGrading.temperature;
    rig.addComponent<engine::Animator>();
    auto* intro = rig.addComponent<CameraIntroHouseController>();
    // The lens object is listed here so that DisableCameras switches it off when the intro ends.
    intro->postProcessingBehaviours = {engine::Ref<engine::GameObject>(lens)};
    intro->postProcessingAnimations = {engine::Ref<view::PostProcessingAnimation>(animation)};
    // The list is filled after the component is added, so awake may have run too early to mark
    // anything in it.
    intro->markAnimationsToStartOnEnable();
}

}  // namespace

std::string CameraIntroHouseController::introControllerFor(int sceneType) {
    for (const HouseIntro& intro : kIntros)
        if (static_cast<int>(intro.scene) == sceneType) return intro.controller;
    return {};
}

void CameraIntroHouseController::registerContent(engine::Runtime& runtime) {
    runtime.registerPrefab(CameraAssets::kCameraIntroHouse, buildIntroRig);
    float reach = 0;
    for (const HouseIntro& intro : kIntros) {
        const char* name = intro.controller;
        // Both values are captured by copy, because the lambda can run after the loop has moved
        // reach on.
        engine::AnimatorController::registerController(
            name, [name, reach] { return flight(name, reach); });
        reach += 2;
    }
}

void CameraIntroHouseController::awake() {
    m_animator = engine::Ref<engine::Animator>(getComponent<engine::Animator>());
    const std::string path = introControllerFor(static_cast<int>(SceneLoader::ActualScene()));
    // A scene that is no house gives an empty path, and the animator then keeps whatever
    // controller it has.
    if (m_animator && !path.empty() && engine::AnimatorController::has(path))
        m_animator->setController(engine::AnimatorController::load(path));
    markAnimationsToStartOnEnable();
}

void CameraIntroHouseController::markAnimationsToStartOnEnable() {
    for (auto& animation : postProcessingAnimations)
        if (animation) animation->StartOnEnable(true);
}

void CameraIntroHouseController::DisableCamera() {
    gameObject().setActive(false);
}

void CameraIntroHouseController::EnableCamera() {
    if (club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get())
        if (auto row = DB::DAO::kyn_team_data->getByid(team->TeamId())) {
            // The emblem can arrive after the rig is destroyed; the Ref then tests empty, where a
            // bare pointer would dangle.
            engine::Ref<CameraIntroHouseController> self(this);
            DB::Ckyn_team_dataDAO::getTeamIcon(*row, [self](int teamId, DB::LeagueSpritePtr logo) {
                if (self) self->OnTeamEmblem(teamId, logo);
            });
        }
    gameObject().setActive(true);
    if (auto* lens = gameObject().getComponentInChildren<engine::Camera>(true))
        lens->setEnabled(true);
    // Plays from the start each time, so enabling the rig again repeats the flight.
    if (m_animator) m_animator->play("Intro", 0, 0);
    if (SoundManager* sound = SoundManager::Instance(); sound && !introHouseMusic.empty())
        sound->ChangeDefaultMusic(introHouseMusic);
}

void CameraIntroHouseController::OnTeamEmblem(int teamId, const DB::LeagueSpritePtr& emblem) {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    // An answer for another team is dropped, as is one that comes when no CEO team mode is
    // running.
    if (!team || teamId != team->TeamId() || !emblem) return;
    auto sprite = std::make_shared<engine::ui::Sprite>();
    sprite->name = emblem->path;
    sprite->texture = view::emblemTexture(*emblem);
    if (!sprite->texture) return;  // no image of it to show
    // Only the logo props still in the scene are found.
    for (view::SetLogoTeam* logo : engine::Runtime::get().findObjectsOfType<view::SetLogoTeam>())
        logo->SetLogo(sprite);
}

void CameraIntroHouseController::DestroyCamera() {
    engine::destroy(&gameObject());
}

bool CameraIntroHouseController::receiveAnimationEvent(const std::string& operation) {
    if (operation != "EndIntroHouse") return false;
    EndIntroHouse();
    return true;
}

// The flag is raised first, so code called from here on already sees the intro as ended. The rig
// object itself stays active, because WaitToStartHouse still has to run on it.
void CameraIntroHouseController::EndIntroHouse() {
    club::PlayerControllerCEO::m_IntroHouseEnd = true;
    DisableCameras();
    if (GameMode_Base* mode = GM::Get())
        if (GameMode_CameraManager* cameras = mode->CameraManager())
            if (CameraHolder* active = cameras->ActiveCamera()) active->EnableCamera();
    // DisableCameras may have made the lens object inactive, so the search includes inactive
    // children.
    if (auto* lens = gameObject().getComponentInChildren<engine::Camera>(true))
        lens->setEnabled(false);
    startRoutine(WaitToStartHouse());
    if (SoundManager* sound = SoundManager::Instance()) sound->SetDefaultMusic();
}

void CameraIntroHouseController::DisableCameras() {
    for (auto& behaviour : postProcessingBehaviours)
        if (behaviour) behaviour->setActive(false);
}

engine::Routine CameraIntroHouseController::WaitToStartHouse() {
    co_await engine::seconds(1);
    // The mode and player are looked up after the wait, since either can change or go within that
    // second.
    if (GameMode_Base* mode = GM::Get())
        if (PlayerControllerBase* player = mode->Player())
            player->ManageEvent(std::make_shared<SuperCallEvent>());
}

}  // namespace core
