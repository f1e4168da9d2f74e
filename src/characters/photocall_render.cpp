// The portrait rig's render routine: from the character's placing and posing to the capture, the
// file, the memory cache and the callbacks. A request's first step runs at once; its picture is
// taken in the next frame, together with those of the requests waiting behind it, a few per
// frame, each posed and drawn alone into the rig's target without drawing the window.

#include <cstdint>
#include <utility>

#include "base/view/outline_object.h"
#include "characters/customizer.h"
#include "characters/photo_studio.h"
#include "characters/photocall.h"
#include "characters/photocall_animated.h"
#include "characters/photocall_team.h"
#include "core/game_mode/game_mode_base.h"
#include "data/characters/character_bio.h"
#include "data/club/team_data.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/world/animator.h"
#include "engine/world/animator_controller.h"
#include "engine/world/camera.h"
#include "engine/world/mesh_renderer.h"

namespace characters {
namespace {

// Pictures taken in one frame: enough that the window is drawn rarely while a league is
// photographed, few enough that the loading screen keeps moving.
constexpr int kPortraitsPerFrame = 8;

void switchNavigationOff(engine::GameObject& character) {
    for (auto* agent : character.getComponentsInChildren<engine::NavMeshAgent>(true))
        agent->setEnabled(false);
}

void setProbes(engine::GameObject& character, bool blend) {
    for (auto* renderer : character.getComponentsInChildren<engine::Renderer>(true)) {
        renderer->lightProbeUsage =
            blend ? engine::LightProbeUsage::BlendProbes : engine::LightProbeUsage::Off;
        renderer->reflectionProbeUsage =
            blend ? engine::ReflectionProbeUsage::BlendProbes : engine::ReflectionProbeUsage::Off;
    }
}

// The league team of the player's club: the first row of the club table, 0 without one.
int playerClubId() {
    const auto club = DB::DAO::Ceo_Team_Data->fill();
    return club && !club->empty() ? club->front()->id.get() : 0;
}

// The characters of earlier portraits: every one still under the holder goes (those of this
// frame's earlier portraits are only gone once the frame ends).
void clearHolder(engine::GameObject* holder) {
    if (!holder) return;
    for (engine::Transform* child : holder->transform().children())
        if (!child->gameObject().destroyRequested()) engine::destroy(&child->gameObject());
}

// Takes the pose's transitions now: the first step enters the controller's default state and
// follows the pose's trigger, the second the pose chosen by its index.
void settlePose(engine::GameObject& posed) {
    if (auto* animator = posed.getComponentInChildren<engine::Animator>(true)) {
        animator->advance(engine::Time::deltaTime());
        animator->advance(engine::Time::deltaTime());
    }
}

}  // namespace

engine::Routine Photocall::serve(PhotoGenerationQueue request) {
    _isWorking = true;
    const int stops = stops_;
    bool first = true;
    int taken = 0;
    int64_t frame = engine::Time::frameCount();
    for (;;) {
        co_await render(std::move(request), first);
        // A callback stopped the rig: the queue and the busy flag are no longer this routine's.
        if (stops_ != stops) co_return;
        first = false;
        if (generationQueue.empty()) break;
        // A team shirt may have taken frames of its own.
        if (engine::Time::frameCount() != frame) {
            frame = engine::Time::frameCount();
            taken = 0;
        }
        if (++taken >= kPortraitsPerFrame) {
            co_await engine::nextFrame();
            frame = engine::Time::frameCount();
            taken = 0;
        }
        if (generationQueue.empty()) break;
        request = std::move(generationQueue.front());
        generationQueue.pop_front();
    }
    _isWorking = false;
    routine_ = 0;
}

engine::Routine Photocall::render(PhotoGenerationQueue request, bool waitForNextFrame) {
    const int id = request.idNPC;
    const PhotocallParameters& parameters = request.parameters;
    PhotoCache& cache = GetPhotoDictionary(parameters);
    PortraitSprite sprite;
    engine::Ref<engine::GameObject> character;

    auto cached = cache.find(id);
    if (!parameters.forceRetakePhoto && cached != cache.end()) {
        sprite = cached->second;
    } else {
        engine::GameObject* holder = avatarParent.get();
        clearHolder(holder);
        DB::CCharacter_BioPtr bio = DB::DAO::Character_Bio->getByid(id);
        // Without a game mode nothing can be photographed: the request ends uncalled.
        if (!core::GM::Get()) co_return;

        engine::Ref<Customizer> looks;
        if (engine::GameObject* live = request.mainChar.get()) {
            Customizer* liveLooks = live->getComponentInChildren<Customizer>(true);
            character = base::port<AnimatedPoseBodies>().GetNPCInstance(
                liveLooks ? liveLooks->idPlayer : 0);
            if (engine::GameObject* copy = character.get()) {
                if (holder) {
                    copy->transform().setPosition(holder->transform().position());
                    copy->transform().setRotation(holder->transform().rotation());
                    copy->transform().setParent(&holder->transform(), true);
                }
                copy->setName(live->name());
                looks = copy->getComponentInChildren<Customizer>(true);
                if (Customizer* own = looks.get(); own && liveLooks) {
                    own->Init(liveLooks->idPlayer,
                              copy->getComponentInChildren<engine::Animator>(true), nullptr,
                              nullptr);
                    own->SetBioData(liveLooks->BioData());
                    own->RestoreAspectData(*liveLooks->GetAspectDataCopy());
                }
            }
        } else {
            character = base::port<AnimatedPoseBodies>().GetNPCInstance(id);
            if (engine::GameObject* body = character.get()) {
                switchNavigationOff(*body);
                if (holder) body->transform().setParent(&holder->transform(), false);
                looks = body->getComponentInChildren<Customizer>(true);
                if (Customizer* own = looks.get())
                    own->Init(id, body->getComponentInChildren<engine::Animator>(true), nullptr,
                              nullptr);
            }
        }
        DB::Ckyn_team_dataPtr team = DB::Ckyn_team_dataDAO::getTeamForGamer(id);
        if (team && parameters.useTeamTShirt && looks)
            co_await looks->cSetTeamTShirt(team->id.get(), bio ? bio->sex : 1);

        // The pose.
        if (engine::GameObject* posed = character.get()) {
            switchNavigationOff(*posed);
            if (posed->getComponent<view::OutlineObject>()) posed->setActive(false);
            setProbes(*posed, false);
            const bool female = (looks && looks->GetSex() == 2) || (bio && bio->sex == 2);
            if (auto* animator = posed->getComponentInChildren<engine::Animator>(true)) {
                animator->setController(
                    engine::AnimatorController::load(female ? kControllerFemale : kController));
                animator->setLayerWeight(1, 0);
                if (parameters.poseType == PhotocallPoseTypes::POSE) {
                    animator->setTrigger("PHOTOCALL");
                    const int total = animator->getInteger("PHOTOCALL_POSE_TOTAL");
                    animator->setInteger("PHOTOCALL_POSE_INDEX",
                                         total > 0 ? engine::Random::Range(0, total) : 0);
                } else {
                    animator->setTrigger("PHOTOIDLE");
                }
            }
            posed->transform().localPosition = engine::Vec3{};
            posed->transform().localRotation = engine::Quat::identity();
            posed->setActive(true);
        }
        if (waitForNextFrame) co_await engine::nextFrame();
        if (engine::GameObject* posed = character.get()) settlePose(*posed);

        // The target: the player's club has its own.
        const bool myTeam = team && team->id.get() == playerClubId();
        if (myTeam) engine::Log::info("MYTEAM-----" + std::to_string(id));
        engine::Camera* camera = photoCamera.get();
        if (camera) {
            camera->targetTexture = myTeam ? myteamRenderTexture : baseRenderTexture;
            camera->setEnabled(true);
        }

        // The capture: every render is stored, the live characters' too; only ids cache.
        auto picture = captureCamera(photoCamera.get(), baseImageMesureX, baseImageMesureY);
        const std::string file =
            getPhotoFilename(id, parameters.poseType, parameters.useTeamTShirt);
        StorePhotoInDisk(file, *picture);
        sprite = wholeSprite(picture, file);
        if (id > 0) cache[id] = sprite;
        if (engine::GameObject* posed = character.get()) setProbes(*posed, true);
        if (Customizer* own = looks.get()) own->RestoreDefaultTorso();
        if (camera) camera->setEnabled(false);
        if (engine::GameObject* posed = character.get()) posed->setActive(false);
    }

    for (const OnPhotoCallback& callback : parameters.callbackList)
        if (callback) callback(sprite);
}

}  // namespace characters
