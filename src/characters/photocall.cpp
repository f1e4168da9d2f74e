// The portrait rig: the lookup through memory, files and the queue, deletion, stopping and the
// rig's creation.

#include "characters/photocall.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "characters/photo_studio.h"
#include "characters/photocall_team.h"
#include "core/save/save_data_manager.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/kept_textures.h"
#include "engine/world/camera.h"

namespace characters {

// 512 holds until a rig wakes, which lowers both sizes to 256; resetStatics brings 512 back.
int Photocall::baseImageMesureX = 512;
int Photocall::baseImageMesureY = 512;

namespace {

// Null until awake claims the slot, and again once that rig is destroyed, so callers check it even
// after Assure.
Photocall*& instanceSlot() {
    static Photocall* instance = nullptr;
    return instance;
}

// A photo file's picture, shared while some sprite still shows it (or it is among the last
// read): the next screen usually opens over the closing one with the same faces. The file is
// read again once nothing holds the picture, or when it has changed since.
struct DiskPhoto {
    // Weak, so an entry alone does not keep a picture in memory; lock fails once the sprites and
    // keptPhotos have let go.
    std::weak_ptr<engine::Texture> texture;
    std::filesystem::file_time_type written;
    std::uintmax_t size = 0;
    int mesureX = 0, mesureY = 0;
};

std::unordered_map<std::string, DiskPhoto>& diskPhotos() {
    static std::unordered_map<std::string, DiskPhoto> photos;
    return photos;
}

// The pictures read last stay held a while after their screen closes: the next screen of a
// match day shows the same faces, and a portrait is a 512 x 512 PNG to decode.
engine::KeptTextures& keptPhotos() {
    static engine::KeptTextures kept(16, SIZE_MAX);
    return kept;
}

}  // namespace

// Callbacks are appended, so earlier askers are still answered first. The other fields are
// overwritten, which changes nothing in GetPhoto, where both sides have already passed IsEqual.
void PhotocallParameters::Merge(const PhotocallParameters& other) {
    callbackList.insert(callbackList.end(), other.callbackList.begin(), other.callbackList.end());
    poseType = other.poseType;
    useTeamTShirt = other.useTeamTShirt;
    forceRetakePhoto = other.forceRetakePhoto;
}

bool Photocall::PhotoGenerationQueue::IsEqual(int otherId, const PhotocallParameters& other) const {
    return idNPC == otherId && parameters.useTeamTShirt == other.useTeamTShirt &&
           parameters.poseType == other.poseType &&
           parameters.forceRetakePhoto == other.forceRetakePhoto;
}

// ---- Class-wide ----

Photocall* Photocall::Instance() {
    return instanceSlot();
}

// Takes the registered asset if the runtime has one, otherwise builds the same stage on an empty
// object. The slot can remain empty when the object carries no Photocall.
void Photocall::Assure() {
    if (instanceSlot()) return;
    engine::GameObject* object = engine::Runtime::get().instantiate(kAssetName);
    if (!object) {
        object = engine::GameObject::create(kAssetName);
        buildAsset(*object);
    }
    object->setName(kSpawnName);
    // Instantiating may already have woken the rig and filled the slot; awake is called by hand
    // only if it has not.
    if (!instanceSlot())
        if (auto* rig = object->getComponent<Photocall>()) rig->awake();
}

void Photocall::resetStatics() {
    instanceSlot() = nullptr;
    baseImageMesureX = 512;
    baseImageMesureY = 512;
}

// The names go into the photo folder names, so changing one leaves the portraits already saved
// under the old name unfound. A value outside the enum gives its number.
std::string Photocall::poseName(PhotocallPoseTypes pose) {
    switch (pose) {
        case PhotocallPoseTypes::IDLE:
            return "IDLE";
        case PhotocallPoseTypes::POSE:
            return "POSE";
        case PhotocallPoseTypes::ANIMATED_POSE_1:
            return "ANIMATED_POSE_1";
        case PhotocallPoseTypes::ANIMATED_POSE_2:
            return "ANIMATED_POSE_2";
        case PhotocallPoseTypes::ANIMATED_POSE_3:
            return "ANIMATED_POSE_3";
        case PhotocallPoseTypes::ANIMATED_POSE_4:
            return "ANIMATED_POSE_4";
        case PhotocallPoseTypes::ANIMATED_POSE_5:
            return "ANIMATED_POSE_5";
    }
    return std::to_string(static_cast<int>(pose));
}

// POSE with a shirt for id 7 gives "gamerPhotos_POSE_yes_shirt", then the game id, then "7.png".
// The call also makes the folders, even when the caller only wants to look up or delete.
std::string Photocall::getPhotoFilename(int idTeam, PhotocallPoseTypes pose, bool withShirt) {
    const std::string folder =
        "gamerPhotos_" + poseName(pose) + "_" + (withShirt ? "yes_shirt" : "no_shirt");
    return savePhotoFile(folder, idTeam);
}

// Shares the picture already in memory if the file's time and size and the requested measures all
// match its entry; otherwise the store loads the file anew. Returns null without a store or when
// the store gives no picture.
std::shared_ptr<engine::Texture> Photocall::GetPhotoFromDisk(const std::string& filePath,
                                                             int mesureX, int mesureY) {
    DB::ISaveDataManager* store = DB::SaveDataManager::Instance();
    if (!store) return nullptr;
    struct Stamp {
        std::filesystem::file_time_type written;
        std::uintmax_t size = 0;
    };
    auto stampOf = [&filePath]() -> std::optional<Stamp> {
        // The error_code overloads do not throw for a missing or unreadable file; the stamp is
        // then empty and matches no entry.
        std::error_code error;
        Stamp stamp{std::filesystem::last_write_time(filePath, error), 0};
        if (!error) stamp.size = std::filesystem::file_size(filePath, error);
        if (error) return std::nullopt;
        return stamp;
    };
    auto& photos = diskPhotos();
    if (auto known = photos.find(filePath); known != photos.end()) {
        const DiskPhoto& photo = known->second;
        const std::optional<Stamp> now = stampOf();
        if (now && photo.written == now->written && photo.size == now->size &&
            photo.mesureX == mesureX && photo.mesureY == mesureY)
            if (auto shown = photo.texture.lock()) {
                keptPhotos().use(shown);
                return shown;
            }
        // Reached when the file has changed or gone, other measures are asked for, or the picture
        // has been released. The entry is of no more use.
        photos.erase(known);
    }
    auto texture = store->LoadPhoto(filePath, mesureX, mesureY);
    // Stamped once read: the store has waited for any write of the file still under way.
    const std::optional<Stamp> read = texture ? stampOf() : std::nullopt;
    // A picture without a stamp is handed out but not remembered, because a later change of its
    // file could not be noticed. A failed load leaves here too, as null.
    if (!read) return texture;
    // Entries of pictures nobody shows any more go before a new one is kept.
    if (photos.size() >= 64)
        std::erase_if(photos, [](const auto& entry) { return entry.second.texture.expired(); });
    // The sweep removes expired entries only, so 64 is where sweeping starts, not a limit on the
    // table.
    photos[filePath] = {texture, read->written, read->size, mesureX, mesureY};
    keptPhotos().use(texture);
    return texture;
}

void Photocall::StorePhotoInDisk(const std::string& filePath, const engine::Texture& tex) {
    // Forgotten outright rather than left to the stamp check: a new file of equal size written
    // within the clock's resolution would look unchanged, and the old picture would be served.
    diskPhotos().erase(filePath);
    if (DB::ISaveDataManager* store = DB::SaveDataManager::Instance())
        store->SavePhoto(filePath, tex, nullptr);
}

void Photocall::GetPhoto(int idNPC, OnPhotoCallback callback, bool forceRetakePhoto,
                         bool useTeamTShirt, PhotocallPoseTypes poseType) {
    PhotocallParameters parameters;
    parameters.callbackList.push_back(std::move(callback));
    parameters.forceRetakePhoto = forceRetakePhoto;
    parameters.useTeamTShirt = useTeamTShirt;
    parameters.poseType = poseType;
    GetPhoto(idNPC, std::move(parameters));
}

// Tries memory, then the file, then an equal waiting request, and has the rig render only if all
// three fail. On a memory or file hit the callbacks run before this returns, so callers must be
// ready for that. A forced request skips memory and file but still joins an equal one in the
// queue.
void Photocall::GetPhoto(int idNPC, PhotocallParameters parameters) {
    Assure();
    Photocall* rig = instanceSlot();
    if (!rig) return;
    PhotoCache& cache = rig->GetPhotoDictionary(parameters);
    if (!parameters.forceRetakePhoto) {
        if (auto cached = cache.find(idNPC); cached != cache.end()) {
            // A copy, because a callback may delete this photo or reset the caches, and the
            // iterator would then be invalid.
            const PortraitSprite sprite = cached->second;
            for (const OnPhotoCallback& callback : parameters.callbackList)
                if (callback) callback(sprite);
            return;
        }
        const std::string file =
            getPhotoFilename(idNPC, parameters.poseType, parameters.useTeamTShirt);
        if (auto texture = GetPhotoFromDisk(file, baseImageMesureX, baseImageMesureY)) {
            // Each caller gets a sprite of its own; files do not fill the memory cache.
            for (const OnPhotoCallback& callback : parameters.callbackList)
                if (callback) callback(wholeSprite(texture, file));
            return;
        }
    }
    for (PhotoGenerationQueue& waiting : rig->generationQueue) {
        if (waiting.IsEqual(idNPC, parameters)) {
            waiting.parameters.Merge(parameters);
            return;
        }
    }
    rig->GeneratePhoto(idNPC, nullptr, std::move(parameters));
}

void Photocall::GetPhoto(engine::GameObject& mainchar, OnPhotoCallback callback) {
    Assure();
    Photocall* rig = instanceSlot();
    if (!rig) return;
    PhotocallParameters parameters;
    parameters.callbackList.push_back(std::move(callback));
    rig->GeneratePhoto(0, &mainchar, std::move(parameters));
}

// Makes four forced requests whose callbacks share one Arrivals block, which thus outlives this
// call. If slots 2, 0 and 3 arrive first, ready[1] is still false and nothing happens; slot 1 then
// completes the set. Should StopProcesses drop one of the waiting requests, its slot stays false
// and the final callback does not run.
void Photocall::RegeneratePhotos(int idNPC, std::function<void()> onAllCallbacksFinished) {
    struct Arrivals {
        bool ready[4] = {false, false, false, false};
        std::function<void()> onAll;
        bool called = false;
    };
    auto arrivals = std::make_shared<Arrivals>();
    arrivals->onAll = std::move(onAllCallbacksFinished);
    const std::pair<bool, PhotocallPoseTypes> photos[] = {{false, PhotocallPoseTypes::IDLE},
                                                          {true, PhotocallPoseTypes::IDLE},
                                                          {false, PhotocallPoseTypes::POSE},
                                                          {true, PhotocallPoseTypes::POSE}};
    for (int index = 0; index < 4; ++index) {
        const auto& [shirt, pose] = photos[index];
        GetPhoto(
            idNPC,
            [arrivals, index](PortraitSprite) {
                arrivals->ready[index] = true;
                if (arrivals->called) return;
                CheckAllPhotosFinishedForCallback(arrivals->ready[0], arrivals->ready[1],
                                                  arrivals->ready[2], arrivals->ready[3],
                                                  [arrivals] {
                                                      // Set before the call, so an arrival triggered from
                                                      // inside onAll returns early instead of running it
                                                      // again.
                                                      arrivals->called = true;
                                                      if (arrivals->onAll) arrivals->onAll();
                                                  });
            },
            true, shirt, pose);
    }
}

void Photocall::CheckAllPhotosFinishedForCallback(bool photo1Ready, bool photo2Ready,
                                                  bool photo3Ready, bool photo4Ready,
                                                  const std::function<void()>& onAllFinished) {
    if (photo1Ready && photo2Ready && photo3Ready && photo4Ready && onAllFinished) onAllFinished();
}

// diskPhotos needs no erase here: once the file is gone its stamp fails, and the next lookup drops
// the entry.
void Photocall::DeletePhotosForGamer(int gamerId, bool useShirt) {
    DB::ISaveDataManager* store = DB::SaveDataManager::Instance();
    for (PhotocallPoseTypes pose : {PhotocallPoseTypes::IDLE, PhotocallPoseTypes::POSE}) {
        const std::string file = getPhotoFilename(gamerId, pose, useShirt);
        if (store) store->DeleteFile(file);
    }
    // Without a rig there is nothing in memory to forget.
    Photocall* rig = instanceSlot();
    if (!rig) return;
    (useShirt ? rig->photoTShirtIdleCache : rig->photoIdleCache).erase(gamerId);
    (useShirt ? rig->photoTShirtPoseCache : rig->photoPoseCache).erase(gamerId);
}

void Photocall::StopProcesses() {
    Photocall* rig = instanceSlot();
    if (!rig) return;
    // Routines stop before the characters are destroyed, so none resumes with a half-removed
    // stage.
    rig->stopAllRoutines();
    rig->routine_ = 0;
    ++rig->stops_;
    if (engine::GameObject* holder = rig->avatarParent.get()) {
        // Copied first, since destroying a child may change the list being walked.
        const std::vector<engine::Transform*> characters = holder->transform().children();
        for (engine::Transform* child : characters)
            engine::destroy(&child->gameObject());
    }
    // Waiting requests are discarded together with their callbacks, which get no answer. With the
    // working flag cleared as well, the next request starts at once.
    rig->generationQueue.clear();
    rig->_isWorking = false;
}

// Adds the four memory caches to what StopProcesses clears. The PNG files stay, so the next
// unforced request can still find them.
void Photocall::Reset() {
    StopProcesses();
    Photocall* rig = instanceSlot();
    if (!rig) return;
    rig->photoIdleCache.clear();
    rig->photoTShirtIdleCache.clear();
    rig->photoPoseCache.clear();
    rig->photoTShirtPoseCache.clear();
}

// ---- The rig ----

Photocall::PhotoCache& Photocall::GetPhotoDictionary(const PhotocallParameters& parameters) {
    const bool pose = parameters.poseType == PhotocallPoseTypes::POSE;
    if (parameters.useTeamTShirt) return pose ? photoTShirtPoseCache : photoTShirtIdleCache;
    return pose ? photoPoseCache : photoIdleCache;
}

// Looks in no cache, which is GetPhoto's part. The working flag keeps a second serving routine
// from starting beside the first, as both would use the same stage and camera.
void Photocall::GeneratePhoto(int idNPC, engine::GameObject* mainChar,
                              PhotocallParameters parameters) {
    PhotoGenerationQueue request;
    request.idNPC = idNPC;
    request.mainChar = mainChar;
    request.parameters = std::move(parameters);
    if (_isWorking) {
        generationQueue.push_back(std::move(request));
        return;
    }
    startServing(std::move(request));
}

// Starts the oldest request without looking at the working flag, so it is meant for an idle rig.
// Once popped, the request can no longer be merged with, and an equal one queues afresh.
void Photocall::CheckQueueStatus() {
    if (generationQueue.empty()) return;
    PhotoGenerationQueue next = std::move(generationQueue.front());
    generationQueue.pop_front();
    startServing(std::move(next));
}

void Photocall::startServing(PhotoGenerationQueue request) {
    routine_ = startRoutine(serve(std::move(request)));
}

// Waits for the end of the frame before asking for the portrait. If the character is destroyed in
// the meantime, the Ref gives null and the callback is dropped uncalled.
void Photocall::afterSpawnGenerate(engine::GameObject& mainchar, OnPhotoCallback callback) {
    engine::Ref<engine::GameObject> character(&mainchar);
    // The lambda captures nothing and takes its values as parameters, which the coroutine frame
    // keeps. Captures would die with the temporary lambda at the end of this statement, before the
    // routine resumes.
    startRoutine(
        [](engine::Ref<engine::GameObject> character, OnPhotoCallback callback) -> engine::Routine {
            co_await engine::endOfFrame();
            if (engine::GameObject* live = character.get()) GetPhoto(*live, std::move(callback));
        }(character, std::move(callback)));
}

// ---- Life ----

void Photocall::awake() {
    // False for a second rig, which is being destroyed, and for a repeated call on the same rig,
    // so the caches and queue are not wiped twice.
    if (!claimRigInstance(instanceSlot(), *this)) return;
    // A decode at 256 x 256 holds a quarter of the pixels of 512 x 512.
    baseImageMesureX = 256;
    baseImageMesureY = 256;
    photoIdleCache.clear();
    photoTShirtIdleCache.clear();
    photoPoseCache.clear();
    photoTShirtPoseCache.clear();
    generationQueue.clear();
    photoCamera = gameObject().getComponentInChildren<engine::Camera>(true);
    // Disabled so that it does not draw with the scene's cameras every frame; captureCamera calls
    // Render explicitly.
    if (engine::Camera* camera = photoCamera.get()) camera->setEnabled(false);
}

void Photocall::onDestroy() {
    // A duplicate rig ends here too, and must not clear the slot that belongs to the live one.
    if (instanceSlot() == this) instanceSlot() = nullptr;
}

}  // namespace characters
