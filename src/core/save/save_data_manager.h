#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/game_type.h"
#include "data/store/save_check.h"
#include "data/store/save_paths.h"
#include "engine/core/file_io.h"
#include "engine/core/object.h"
#include "engine/render/texture.h"

namespace DB {

// Why LoadGame read nothing.
enum class LoadRefusal {
    None,          // the last load was not refused
    Unreadable,    // the file is there but cannot be read
    Damaged,       // the file does not match its check
    NoGame,        // the file holds no saved table
    CheckDamaged,  // the file's check is damaged: the file itself cannot be checked
};

// The file-system layer under saving and loading: where the save files live, the save file
// format, the database load of a game, and the photo and text file utilities.
class ISaveDataManager {
  public:
    using LoadCallback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string& message)>;

    virtual ~ISaveDataManager() = default;

    virtual std::string SaveExtension() const = 0;
    virtual std::string GetSaveDataPath() = 0;
    virtual std::string GetAutoSaveDataPath() = 0;
    virtual std::string GetSaveDataPath(const std::string& gameID) = 0;
    virtual std::string GetAutoSaveDataPath(core::GameType gameType) = 0;
    virtual std::string GetCheckpointGameOverSavePath(const std::string& gameID) = 0;
    virtual std::string GetEndGamePath(const std::string& gameID) = 0;
    virtual std::string GetModsPath() = 0;
    virtual std::string GetPrefabNPCsPath() = 0;
    virtual void DeleteDirectory(const std::string& targetDir) = 0;
    // Writes the game text as a save file; false (after logging) when the file was not written.
    virtual bool Write(const std::string& path, const std::string& text) = 0;
    virtual std::string Read(const std::string& path) = 0;
    // Loads the game at `path` (new-game data when there is no file there), then calls
    // `onLoadGame`. False, after naming the file and the reason, when a file is there but cannot
    // be read, does not match its check or holds no game: then the file and the loaded tables
    // stay as they were and `onLoadGame` is not called.
    virtual bool LoadGame(const std::string& path, LoadCallback onLoadGame) = 0;
    // Why the last LoadGame returned false (None after one that loaded).
    virtual LoadRefusal LastLoadRefusal() const = 0;
    // The next LoadGame of `path` loads it though its check is damaged (the player asked).
    virtual void AllowUncheckedOnce(const std::string& path) = 0;
    // The file's bytes against its check; none when there is no file or it cannot be read.
    virtual std::optional<SaveCheck::Verdict> VerifySaveFile(const std::string& path) = 0;
    virtual bool SaveGame(const std::string& pathDinamico) = 0;
    // Makes the save file's bytes now and writes them on the file worker
    // (engine::background_files), so the frame does not wait on the disk. `onWritten(ok)` runs
    // on the main thread afterwards; a file not written is logged (and a full disk alerted) as
    // by Write. Reads and writes of the file wait for it meanwhile.
    // With `alertAnyFailure` (a save the player did not ask for), a file not written for any
    // reason is alerted once, a full disk as such.
    // `onWritten(false, true)`: not written, and the player has already been told.
    virtual void SaveGameLater(const std::string& path,
                               std::function<void(bool written, bool failureTold)> onWritten,
                               bool alertAnyFailure = false) = 0;
    // Waits for the save files SaveGameLater still writes and runs what follows them (their
    // records); the other files on the worker (preferences, photos) are not waited for.
    virtual void WaitForSaveFiles() = 0;
    virtual void DeleteFile(const std::string& targetFile) = 0;
    // False (after logging) when the checkpoint could not be copied.
    virtual bool RestoreGameOverCheckpoint(const std::string& gameID,
                                           std::string& realGamePath) = 0;
    virtual void CreateDirectory(const std::string& targetDir) = 0;
    // The decoded image (it takes the file's own size), or none.
    virtual std::shared_ptr<engine::Texture> LoadPhoto(const std::string& filePath, int dimX,
                                                       int dimY) = 0;
    // Encodes the image as PNG now and writes it on the file worker; `onError` (and the log)
    // hear of a failure, at once or when the write ends. LoadPhoto of the file waits for it.
    virtual void SavePhoto(const std::string& filePath, const engine::Texture& img,
                           ErrorCallback onError) = 0;
    virtual std::string ReadText(const std::string& filePath) = 0;
    virtual void SaveText(const std::string& filePath, const std::string& text) = 0;
};

// The save-data manager on the local file system; a component that can sit on a scene object.
class SaveDataManagerStandalone : public engine::Component, public ISaveDataManager {
  public:
    using FileWriter =
        std::function<engine::WriteResult(const std::filesystem::path&, std::string_view)>;

    static constexpr const char* kCompanyFolder = "Zanth";
    static constexpr const char* kGameFolder = "Vantaro";
    static constexpr const char* kWriteTestFolder = ".vantaro_write_test";
    static constexpr const char* kDiskFullTitleKey = "_ui_error_disk_full_title";
    static constexpr const char* kDiskFullTextKey = "_ui_error_disk_full_desc";
    static constexpr const char* kAutoSaveFailedTitleKey = "_ui_error_autosave_failed_title";
    static constexpr const char* kAutoSaveFailedTextKey = "_ui_error_autosave_failed_desc";

    std::string SaveExtension() const override { return ".ksv"; }
    std::string GetSaveDataPath() override;
    std::string GetAutoSaveDataPath() override;
    std::string GetSaveDataPath(const std::string& gameID) override;
    std::string GetAutoSaveDataPath(core::GameType gameType) override;
    std::string GetCheckpointGameOverSavePath(const std::string& gameID) override;
    std::string GetEndGamePath(const std::string& gameID) override;
    std::string GetModsPath() override;
    std::string GetPrefabNPCsPath() override;
    void DeleteDirectory(const std::string& targetDir) override;
    bool Write(const std::string& path, const std::string& text) override;
    std::string Read(const std::string& path) override;
    bool LoadGame(const std::string& path, LoadCallback onLoadGame) override;
    LoadRefusal LastLoadRefusal() const override { return lastRefusal_; }
    void AllowUncheckedOnce(const std::string& path) override { uncheckedAllowed_ = path; }
    std::optional<SaveCheck::Verdict> VerifySaveFile(const std::string& path) override;
    bool SaveGame(const std::string& pathDinamico) override;
    void SaveGameLater(const std::string& path,
                       std::function<void(bool written, bool failureTold)> onWritten,
                       bool alertAnyFailure = false) override;
    void WaitForSaveFiles() override;
    void DeleteFile(const std::string& targetFile) override;
    bool RestoreGameOverCheckpoint(const std::string& gameID, std::string& realGamePath) override;
    void CreateDirectory(const std::string& targetDir) override;
    std::shared_ptr<engine::Texture> LoadPhoto(const std::string& filePath, int dimX,
                                               int dimY) override;
    void SavePhoto(const std::string& filePath, const engine::Texture& img,
                   ErrorCallback onError) override;
    std::string ReadText(const std::string& filePath) override;
    void SaveText(const std::string& filePath, const std::string& text) override;

    // The save root: <documents or persistent data>/Zanth/Vantaro, worked out on every call.
    virtual std::string GetPersistentDataPath();
    virtual bool HasWriteAccessToFolder(const std::string& folder);
    virtual std::string GetValidFilename(const std::string& name);
    // Copies the auto-save of the current game type over the game's checkpoint.
    virtual bool CreateGameOverCheckpoint(const std::string& gameID);

    // Every file write goes through this (engine::writeFileAtomic when unset).
    void setFileWriter(FileWriter writer) { writer_ = std::move(writer); }
    // True when `name` is the name of one of the saved tables.
    static bool isSavedTableName(std::string_view name);

  private:
    engine::WriteResult writeBytes(const std::string& path, std::string_view bytes);
    // Logs a save file that was not written, and alerts a full disk; true when written.
    static bool reportWrite(const std::string& path, const engine::WriteResult& result);
    // Copies `from` over `to` with a check of its own; a damaged `from` is not copied.
    bool copyOver(const std::string& from, const std::string& to);
    // The save folder + "/" + the game's file key + ".ksv", or "" (refused or empty id).
    std::string gameFilePath(const std::string& gameID, const std::string& folder);

    FileWriter writer_;
    // The save files SaveGameLater has handed to the worker and not yet heard back from.
    std::shared_ptr<std::vector<std::string>> savesUnderWay_ =
        std::make_shared<std::vector<std::string>>();
    LoadRefusal lastRefusal_ = LoadRefusal::None;
    std::string uncheckedAllowed_;
};

// The single save-data manager of the run: the one found in the loaded scenes, else a new
// object "SaveDataManager" that survives scene loads.
class SaveDataManager : public SaveDataManagerStandalone {
  public:
    static constexpr const char* kObjectName = "SaveDataManager";

    static ISaveDataManager* Instance();
    void onApplicationQuit() override { markShuttingDown(); }
    void onDestroy() override { markShuttingDown(); }
    // The application is quitting: later Instance() calls warn and make nothing new.
    static void markShuttingDown();
    // Destroys the instance and clears the shutting-down flag (tests only).
    static void resetForTesting();
};

}  // namespace DB
