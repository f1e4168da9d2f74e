// The current game of the save service and the one-time load of its database.
#include <string>

#include "core/save/save_data_manager.h"
#include "core/save/save_game.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace DB {
namespace {

// Built on first use, so it does not depend on the order in which static objects start.
std::string& gameID() {
    static std::string id;
    return id;
}

// The marker of a loaded database: an object that survives scene loads.
engine::Ref<engine::GameObject>& persistor() {
    static engine::Ref<engine::GameObject> marker;
    return marker;
}

void ensurePersistor() {
    if (persistor()) return;
    engine::GameObject* marker = engine::GameObject::create(SaveGame::kPersistorName);
    // Without this a scene change would destroy the marker, and the next Load would read the
    // database over the running game.
    engine::dontDestroyOnLoad(marker);
    persistor() = engine::Ref<engine::GameObject>(marker);
}

}  // namespace

const std::string& SaveGame::GameID() {
    return gameID();
}

void SaveGame::SetGameID(std::string _gameID) {
    gameID() = std::move(_gameID);
}

void SaveGame::Load(onLoadDelegate callback) {
    if (persistor()) {
        if (callback) callback();
        return;
    }
    // The marker goes up before the load, so a nested Load from within the callback finds it and
    // just runs its own callback.
    ensurePersistor();
    ISaveDataManager* manager = SaveDataManager::Instance();
    if (!manager) {
        engine::Log::error("SaveGame.Load: there is no save-data manager");
        return;
    }
    // A refused load takes the marker down again, so a later Load can try once more; the callback
    // has not run then.
    if (!manager->LoadGame(manager->GetSaveDataPath(gameID()), [callback] {
            if (callback) callback();
        }))
        DestroyDatabasePersistor();
}

// Unlike Load, this ignores an existing marker and reads the file even when a database is already
// in place.
bool SaveGame::LoadAndClean(const std::string& path, onLoadDelegate callback) {
    ISaveDataManager* manager = SaveDataManager::Instance();
    if (!manager) {
        engine::Log::error("loadAndClean: there is no save-data manager");
        return false;
    }
    ensurePersistor();
    if (manager->LoadGame(path, std::move(callback))) return true;
    // Nothing was loaded: the next load reads the database again.
    DestroyDatabasePersistor();
    return false;
}

bool SaveGame::IsDatabaseLoaded() {
    return static_cast<bool>(persistor());
}

void SaveGame::DestroyDatabasePersistor() {
    // Clearing the reference afterwards also covers the case of no marker, so repeated calls do
    // nothing more.
    if (engine::GameObject* marker = persistor().get()) engine::destroyImmediate(marker);
    persistor() = nullptr;
}

void SaveGame::resetForTesting() {
    gameID().clear();
    DestroyDatabasePersistor();
    SaveButtonAvailable = true;
    IsPrompterActive = false;
}

}  // namespace DB
