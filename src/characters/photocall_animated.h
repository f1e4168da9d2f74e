#pragma once

// A small rig that poses one gamer in one of five animated poses and films it live into a render
// texture for the gamer cards.

#include <functional>
#include <memory>
#include <vector>

#include "base/ports/port_slot.h"
#include "engine/core/object.h"
#include "engine/render/render_texture.h"

namespace engine {
class Camera;
namespace ui {
struct Sprite;
}
}  // namespace engine

namespace characters {

// The portrait rig's poses.
enum class PhotocallPoseTypes {
    IDLE = 0,
    POSE = 1,
    ANIMATED_POSE_1 = 2,
    ANIMATED_POSE_2 = 3,
    ANIMATED_POSE_3 = 4,
    ANIMATED_POSE_4 = 5,
    ANIMATED_POSE_5 = 6
};

// Receives a finished portrait.
using OnPhotoCallback = std::function<void(std::shared_ptr<const engine::ui::Sprite> sprite)>;

// How a portrait is asked for.
struct PhotocallParameters {
    std::vector<OnPhotoCallback> callbackList;
    bool forceRetakePhoto = false;
    bool useTeamTShirt = false;
    PhotocallPoseTypes poseType = PhotocallPoseTypes::IDLE;

    // Takes the other's callbacks after these, and its pose and flags.
    void Merge(const PhotocallParameters& other);
};

// Where the bodies of the portraits and the posed cards come from: the spawner's character
// bodies (club/house/spawner_photo_bodies.h).
class AnimatedPoseBodies {
  public:
    virtual ~AnimatedPoseBodies() = default;
    // The character's body, or none.
    virtual engine::GameObject* GetNPCInstance(int idNPC) = 0;
};

class Photocall_Animated : public engine::Component {
  public:
    static constexpr const char* kAssetName = "Code_Photocall_Animated";
    static constexpr const char* kPoseController = "Character/AC_Gamer_Animated_Pose";
    static constexpr const char* kPoseControllerFemale = "Character/AC_Gamer_Animated_Pose_f";

    engine::Ref<engine::GameObject> avatarParent;
    engine::Ref<engine::Camera> photoCamera;

    void start() override;
    // A texture showing the character live in the pose; none when no game mode is running.
    std::shared_ptr<engine::RenderTexture> GetAnimatedPhoto(int idNPC,
                                                            const PhotocallParameters& parameters,
                                                            bool generate_new);
    // The pose controller's state for a pose.
    static const char* poseState(PhotocallPoseTypes pose);

    static void buildAsset(engine::GameObject& object);
    // The rig and the two pose controllers.
    static void registerContent(engine::Runtime& runtime);
};

}  // namespace characters
