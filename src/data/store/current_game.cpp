/*
 * Keeps the current game's ID and a marker that a database has been brought in, both in
 * function-local statics that the SaveGame methods share. Load() turns the ID into a path and
 * hands it to the save-data manager, so SetGameID() has to come first. LoadAndClean() takes its
 * path from the caller and goes through DAO instead.
 */
#include "data/store/current_game.h"

#include <memory>

#include "data/store/dao.h"
#include "data/store/save_data_manager.h"
#include "engine/core/log.h"

namespace DB {
namespace {

// The marker of a loaded database. (A plain object for now; it becomes a scene object named
// kPersistorName that survives scene loads.)
struct DatabasePersistor {
    std::string name = SaveGame::kPersistorName;
};

std::string& gameID() {
    static std::string id;
    return id;
}

std::unique_ptr<DatabasePersistor>& persistor() {
    static std::unique_ptr<DatabasePersistor> marker;
    return marker;
}

void ensurePersistor() {
    if (!persistor()) persistor() = std::make_unique<DatabasePersistor>();
}

}  // namespace

const std::string& SaveGame::GameID() {
    return gameID();
}

void SaveGame::SetGameID(std::string _gameID) {
    gameID() = std::move(_gameID);
}

void SaveGame::Load(onLoadDelegate callback) {
    // With the marker set nothing is read again: the callback runs before Load() returns.
    // DestroyDatabasePersistor() makes the next call read the save.
    if (persistor()) {
        if (callback) callback();
        return;
    }
    ensurePersistor();
    ISaveDataManager* manager = SaveDataManager::Instance();
    if (!manager) {
        engine::Log::error("SaveGame.Load: there is no save-data manager");
        return;
    }
    manager->LoadGame(manager->GetSaveDataPath(gameID()), [callback] {
        if (callback) callback();
    });
}

void SaveGame::LoadAndClean(const std::string& path, onLoadDelegate callback) {
    ensurePersistor();
    // The hook goes in before DAO starts the load.
    SaveDataManager::installLoadHook();
    DAO::loadAndClean(path, std::move(callback));
}

bool SaveGame::IsDatabaseLoaded() {
    return persistor() != nullptr;
}

void SaveGame::DestroyDatabasePersistor() {
    persistor().reset();
}

void SaveGame::resetForTesting() {
    gameID().clear();
    persistor().reset();
}

}  // namespace DB
