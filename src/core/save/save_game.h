#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/game_type.h"
#include "data/hub/table_fwd.h"
#include "data/store/save_game_slot_data.h"

namespace DB {

// The save service: the current game and its one-time database load, saving into the game's
// file and its slot, the auto-save of each game type, the end-game copy, the slot listing,
// loading and deleting slots, new games, the checkpoint restore and whether saving is allowed.
class SaveGame {
  public:
    using onLoadDelegate = std::function<void()>;

    static constexpr const char* kPersistorName = "Code_magicDatabasePersistor";
    static constexpr const char* kSlotsPreference = "SaveSlotsDictionary";
    static constexpr const char* kAutoSavePreferencePrefix = "autoSaveData_";
    static constexpr const char* kUnknownSaveKey = "unknown_save_file";
    static constexpr const char* kEndGameSlotName = "END_GAME";
    // Games last saved by an older version are not entered.
    static constexpr const char* kOldestLoadableVersion = "0.0.2";

    // The alert of a save that cannot be loaded (localisation keys).
    static constexpr const char* kLoadRefusedTitleKey = "_ui_error_save_load_title";
    static constexpr const char* kDamagedSaveKey = "_ui_error_save_damaged_desc";
    static constexpr const char* kUnreadableSaveKey = "_ui_error_save_unreadable_desc";
    static constexpr const char* kOldSaveKey = "_ui_error_save_too_old_desc";
    static constexpr const char* kBackupOfferKey = "_ui_error_save_backup_desc";
    static constexpr const char* kLoadBackupKey = "_ui_error_save_load_backup";
    static constexpr const char* kCheckDamagedKey = "_ui_error_save_check_damaged_desc";
    static constexpr const char* kLoadUncheckedKey = "_ui_error_save_load_unchecked";
    static constexpr const char* kCancelBackupKey = "_ui_cancel";

    // Names of the manager's two idle flow states, in which saving is allowed (the names the
    // club flow gives its states).
    static inline std::string IdleStateName = "CEO_Idle";
    static inline std::string IdleInterSeasonStateName = "CEO_IdleInterSeason";

    // Saving is offered; while false saving is refused.
    static inline bool SaveButtonAvailable = true;
    // A prompter sequence is running; while true saving is refused.
    static inline bool IsPrompterActive = false;

    // --- The current game and its database ---

    // The current game id; empty when no game is chosen.
    static const std::string& GameID();
    static void SetGameID(std::string _gameID);
    // Loads the current game's database unless it is loaded already, then calls `callback`.
    static void Load(onLoadDelegate callback);
    // Loads the database from the file at `path` in any case, then calls `callback`. False
    // (nothing loaded, `callback` not called) when a file is there but cannot be read.
    static bool LoadAndClean(const std::string& path, onLoadDelegate callback);
    // Whether the persistor marker exists (the database of the current game is in memory).
    static bool IsDatabaseLoaded();
    // Drops the marker, so that the next Load reads the database again (starting a new game).
    static void DestroyDatabasePersistor();

    // --- Save rows and ids ---

    // The current game's save row; without a game id (or without its row) a new row is made
    // and its id becomes current.
    static CSave_Game_DataPtr GetSaveGameData();
    // The current game's save row, or none; never creates one.
    static CSave_Game_DataPtr FindSaveGameData();
    // A new save row with a fresh id (Path = id, the current game type) stored in the table;
    // its id is not made current.
    static CSave_Game_DataPtr GenerateGameId();
    // 32 lowercase hex digits: MD5 of player name, long date, long time and a random number.
    static std::string GenerateRandomGameID();

    // --- Saving ---

    // Saves the current game into its file and slot; an empty name names the slot after the
    // player. False when the file was not written (then no slot record changes), when the
    // slot record was not written, or when the name is not valid UTF-8 (then nothing is written).
    static bool Save(const std::string& saveVisualName);
    // The same with the file and then its slot record written on the file worker: `done` hears
    // whether both were written, a frame or more later (at once when nothing could be started),
    // and, when not, whether the player has already been told why (a full disk's own alert).
    // The game's text is taken now.
    static void SaveLater(const std::string& saveVisualName,
                          std::function<void(bool saved, bool failureTold)> done);
    // Starts the auto-save of the current game type: the game's text is taken now and the file
    // is written on the file worker, then its record. False when it could not be started; a
    // file or record not written is logged when the write ends (see FinishPendingSaves).
    static bool AutoSave();
    // Waits for the saves still being written and reports them.
    static void FinishPendingSaves();
    // The end-game copy: the game's own save named END_GAME, then a copy that enters HOME.
    static bool SaveEndGameCopy();

    // --- Slots ---

    static SaveSlots GetSaveSlotsDictionary();
    // False when the preferences file was not written.
    static bool SaveSaveSlotsDictionary(const SaveSlots& slots);
    // The auto-save record of a game type, or none.
    static std::optional<SaveGameSlotData> GetAutosaveData(core::GameType type);
    // Every save file of the saves and auto-save folders, newest first.
    static std::vector<SaveGameSlotData> GetAllSavedGames();
    // Adds a record for each ".ksv" file directly inside `folder`.
    static void LoadFileSavePath(const std::string& folder, std::vector<SaveGameSlotData>& list,
                                 const SaveSlots& slots, bool isAutoSave);
    static void LoadSlot(const SaveGameSlotData& slot);
    // Loads a save file and enters the scene of its save row. A save that cannot be loaded is
    // left as it is and the player is told why, and offered its backup when there is one.
    static void LoadSlotFilename(const std::string& path);
    // An earlier sound save of the game of the manual save at `path`: the auto-save whose save
    // row has that file key. Empty when there is none (and for any file but a manual save).
    static std::string FindBackupOf(const std::string& path);
    // Deletes the slot's file and its slot record; nothing for no slot.
    static void DeleteSlot(const SaveGameSlotData* slot);

    // --- Games ---

    static void CreateNewGame(core::GameType type);
    // Resets the running game's state before a load or a new game.
    static void Reset();
    // The per-scene flags: saving available, no prompter active.
    static void ResetSceneLoad();
    // Puts the game-over checkpoint over the game's save file, loads it and enters HOME.
    // False (the save file untouched) when there is no checkpoint to restore.
    static bool RestoreGameOverCheckpoint();
    static bool CanSaveGame(bool checkCEOState);

    // Versions compared part by part ("0.0.10" is after "0.0.2"); a text that is not a dotted
    // version number counts as the lowest version.
    static int CompareVersions(const std::string& a, const std::string& b);

    // Clears the game id, the marker, the flags and the hooks (tests only).
    static void resetForTesting();
};

}  // namespace DB
