#pragma once

#include <functional>
#include <string>

namespace DB {

// The current game and the one-time load of its database. The database counts as loaded while
// the persistor marker exists; later scenes reuse it until a new game drops the marker.
class SaveGame {
  public:
    using onLoadDelegate = std::function<void()>;

    static constexpr const char* kPersistorName = "Code_magicDatabasePersistor";

    // The current game id; empty when no game is chosen.
    static const std::string& GameID();
    static void SetGameID(std::string _gameID);

    // Loads the current game's database unless it is loaded already, then calls `callback`.
    static void Load(onLoadDelegate callback);
    // Loads the database from the file at `path` in any case, then calls `callback`.
    static void LoadAndClean(const std::string& path, onLoadDelegate callback);

    // Whether the persistor marker exists (the database of the current game is in memory).
    static bool IsDatabaseLoaded();
    // Drops the marker, so that the next Load reads the database again (starting a new game).
    static void DestroyDatabasePersistor();

    // Clears the game id and the marker (tests only).
    static void resetForTesting();
};

}  // namespace DB
