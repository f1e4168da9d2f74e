/*
 * Serves photos from memory and falls back to the save's files. The map holds the textures and the
 * queue their order of use; both live in one static State and must change together. A hit or a
 * store moves the path to the back of the queue, and eviction takes from the front.
 */
#include "core/photo/game_photo_manager.h"

#include <algorithm>

#include "base/util/utils.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/save/save_data_manager.h"
#include "engine/core/paths.h"

namespace core {

GamePhotoManager::State& GamePhotoManager::state() {
    static State s;
    return s;
}

void GamePhotoManager::reset() {
    state().cache.clear();
    state().queue.clear();
}

std::shared_ptr<engine::Texture> GamePhotoManager::GetPhoto(const std::string& filePath) {
    if (auto cached = GetPhotoCache(filePath)) return cached;
    std::shared_ptr<engine::Texture> texture =
        DB::SaveDataManager::Instance()->LoadPhoto(filePath, 0, 0);
    // A failed load is not cached, so the next request tries the file again.
    if (texture) SetPhotoCache(filePath, texture);
    return texture;
}

std::shared_ptr<engine::Texture> GamePhotoManager::GetPhotoCache(const std::string& filePath) {
    State& s = state();
    auto it = s.cache.find(filePath);
    if (it == s.cache.end()) return nullptr;
    auto use = std::find(s.queue.begin(), s.queue.end(), filePath);
    if (use != s.queue.end()) s.queue.erase(use);
    s.queue.push_back(filePath);
    return it->second;
}

void GamePhotoManager::SetPhotoCache(const std::string& filePath,
                                     std::shared_ptr<engine::Texture> texture) {
    State& s = state();
    // A path stands once in the order: a second entry would later evict it while in use, and
    // the order would grow with every store of the same path.
    auto use = std::find(s.queue.begin(), s.queue.end(), filePath);
    if (use != s.queue.end()) s.queue.erase(use);
    s.cache[filePath] = std::move(texture);
    s.queue.push_back(filePath);
    // The new path is already at the back, so storing a 101st evicts the front one instead.
    // Eviction drops the cache's share alone; a texture still held elsewhere lives on.
    while (s.cache.size() > kCapacity && !s.queue.empty()) {
        s.cache.erase(s.queue.front());
        s.queue.pop_front();
    }
}

void GamePhotoManager::SetPhoto(const std::string& filePath,
                                std::shared_ptr<engine::Texture> texture, bool persist) {
    SetPhotoCache(filePath, texture);
    if (persist && texture)
        DB::SaveDataManager::Instance()->SavePhoto(filePath, *texture, [](const std::string&) {});
}

// Without a game mode or its data the folder is "/temp_hash/". The leading slash lets it be
// appended to the data folder's path.
std::string GamePhotoManager::saveDirectory() {
    GameMode_DataManager* data = GM::Get() ? DM::Get() : nullptr;
    return "/" + (data ? data->GetRandomHash() : std::string("temp_hash")) + "/";
}

std::string GamePhotoManager::GetFilePath(Type type, const std::string& uniqueId) {
    std::string save = saveDirectory();
    std::string kind = save + enumName(type) + "/";
    DB::ISaveDataManager* files = DB::SaveDataManager::Instance();
    // The save folder is created before the kind folder inside it. Both calls take paths without
    // the data folder, while the returned path includes it.
    files->CreateDirectory(save);
    files->CreateDirectory(kind);
    return engine::Paths::persistentData().string() + kind + Utils::Md5Sum(uniqueId) + ".jpg";
}

void GamePhotoManager::ClearSavegameDirectory() {
    DB::SaveDataManager::Instance()->DeleteDirectory(saveDirectory());
}

}  // namespace core
