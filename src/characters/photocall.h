#pragma once

// The portrait rig: renders one character at a time, in the idle stance or a photo pose, with or
// without its team's shirt, into a sprite. Portraits are kept in memory by pose and shirt choice
// and as PNG files of the save game; requests wait in a queue while the rig is busy.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "characters/photocall_animated.h"
#include "data/hub/table_fwd.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {
class Camera;
class Runtime;
}  // namespace engine

namespace characters {

using PortraitSprite = std::shared_ptr<const engine::ui::Sprite>;

class Photocall : public engine::Component {
  public:
    static constexpr const char* kAssetName = "Code_Photocall";
    static constexpr const char* kSpawnName = "Photocall";
    static constexpr const char* kController = "Character/AC_Player_creator";
    static constexpr const char* kControllerFemale = "Character/AC_Player_creator_f";
    static constexpr const char* ALL_PHOTOS_KEY = "ALL_PHOTOS_GENERATED";
    static constexpr const char* ALL_SHIRTS_KEY = "ALL_SHIRTS_GENERATED";
    // The photo poses the controllers hold.
    static constexpr int kPoseCount = 5;

    // The bulk stage reached, saved under ALL_PHOTOS_KEY.
    enum class PhotocallPhotoGenerated { NONE = 0, GARAGE = 1, ALL = 2 };

    // A request waiting for the rig.
    struct PhotoGenerationQueue {
        int idNPC = 0;
        // The live character to copy, or none.
        engine::Ref<engine::GameObject> mainChar;
        PhotocallParameters parameters;
        // Same id, shirt choice, pose and force flag (callbacks and live character aside).
        bool IsEqual(int otherId, const PhotocallParameters& other) const;
    };

    using PhotoCache = std::map<int, PortraitSprite>;

    // Stage references, set by the rig's asset.
    engine::Ref<engine::GameObject> avatarParent;
    std::shared_ptr<engine::RenderTexture> baseRenderTexture;
    std::shared_ptr<engine::RenderTexture> myteamRenderTexture;
    engine::Ref<engine::Camera> photoCamera;

    PhotoCache photoIdleCache;
    PhotoCache photoTShirtIdleCache;
    PhotoCache photoPoseCache;
    PhotoCache photoTShirtPoseCache;

    // The size a PNG file is first decoded into.
    static int baseImageMesureX;
    static int baseImageMesureY;

    // --- Class-wide ---
    // The rig, or none before the first request.
    static Photocall* Instance();
    static void Assure();
    static void GetPhoto(int idNPC, OnPhotoCallback callback, bool forceRetakePhoto = false,
                         bool useTeamTShirt = false,
                         PhotocallPoseTypes poseType = PhotocallPoseTypes::IDLE);
    static void GetPhoto(int idNPC, PhotocallParameters parameters);
    // An idle portrait without shirt of a copy of the live character; never cached or merged.
    static void GetPhoto(engine::GameObject& mainchar, OnPhotoCallback callback);
    // Renders the four idle and pose portraits, with and without shirt, anew; `onAllFinished`
    // runs once the fourth has arrived.
    static void RegeneratePhotos(int idNPC, std::function<void()> onAllCallbacksFinished);
    static void CheckAllPhotosFinishedForCallback(bool photo1Ready, bool photo2Ready,
                                                  bool photo3Ready, bool photo4Ready,
                                                  const std::function<void()>& onAllFinished);
    // The idle and pose files of that shirt choice, and their memory entries.
    static void DeletePhotosForGamer(int gamerId, bool useShirt);
    static void StopProcesses();
    static void Reset();
    static std::string getPhotoFilename(int idTeam, PhotocallPoseTypes pose, bool withShirt);
    static std::shared_ptr<engine::Texture> GetPhotoFromDisk(const std::string& filePath,
                                                             int mesureX, int mesureY);
    static void StorePhotoInDisk(const std::string& filePath, const engine::Texture& tex);
    // The pose type's name as the file folders spell it.
    static std::string poseName(PhotocallPoseTypes pose);

    // --- Bulk stages ---
    static void generateAllTeamsPhotos();
    static std::vector<DB::CGamer_Data_CeoPtr> getGamersToGenerate();
    static std::vector<DB::CGamer_Data_CeoPtr> getGarageGamers();
    static std::vector<DB::CGamer_Data_CeoPtr> getAllOtherGamers();
    static bool hasToGenerateAllPhotos();
    static bool hasToGenerateAllTShirts();

    // --- The rig ---
    PhotoCache& GetPhotoDictionary(const PhotocallParameters& parameters);
    void GeneratePhoto(int idNPC, engine::GameObject* mainChar, PhotocallParameters parameters);
    void CheckQueueStatus();
    void afterSpawnGenerate(engine::GameObject& mainchar, OnPhotoCallback callback);

    bool isWorking() const { return _isWorking; }
    const std::deque<PhotoGenerationQueue>& waiting() const { return generationQueue; }

    void awake() override;
    void onDestroy() override;

    // Builds the rig's stage on `object` (the asset "Code_Photocall").
    static void buildAsset(engine::GameObject& object);
    // The rig and the two portrait animator controllers.
    static void registerContent(engine::Runtime& runtime);
    // Forgets the instance and the load size (between tests).
    static void resetStatics();

  private:
    // Serves the request, then every queued one, a few pictures per frame.
    engine::Routine serve(PhotoGenerationQueue request);
    // Renders one request; with `waitForNextFrame` the picture is taken a frame after the pose.
    engine::Routine render(PhotoGenerationQueue request, bool waitForNextFrame);
    void startServing(PhotoGenerationQueue request);

    std::deque<PhotoGenerationQueue> generationQueue;
    bool _isWorking = false;
    engine::RoutineHandle routine_ = 0;
    // Counts the stops: a serving routine stopped from inside a callback takes no more requests.
    int stops_ = 0;
};

}  // namespace characters
