/*
 * Carries the current game between the database tables, the save files and the player preferences
 * that list them. A manual save readies the game's row, has the save-data manager write the
 * tables, and only then records the slot, so a record follows a written file; auto-saves keep a
 * separate record per game type. Loading resets the running state, checks that the path lies in
 * the saves folder, fills the tables, and then restores the game id, game type and scene from the
 * loaded row. The game id is shared by all of this, and an empty id means that the next save makes
 * a new row.
 */
#include "core/save/save_game.h"

#include <charconv>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "base/events/event_manager.h"
#include "base/ui/gui_type.h"
#include "base/util/list_sort.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/events/save_events.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/ports/core_ports.h"
#include "core/save/load_refused_alert_port.h"
#include "core/save/save_data_manager.h"
#include "core/scene/scene_loader.h"
#include "core/scene/world_info_game_mode.h"
#include "core/screens/screen_service.h"
#include "core/time/schedule_manager.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/store/enc_dec.h"
#include "data/store/save_file_format.h"
#include "data/store/save_game_data.h"
#include "data/store/save_paths.h"
#include "data/story/npc_relation.h"
#include "engine/core/background_files.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/random.h"

using core::ClubCreationStartedEvent;
using core::ClubStatePort;
using core::CurrentGameType;
using core::GameMode_Base;
using core::GameMode_DataManager;
using core::GameMode_EventManager;
using core::GameResetEvent;
using core::GameType;
using core::gameTypeName;
using core::GM;
using core::ListSort;
using core::LocaleManager;
using core::SceneLoader;
using core::SceneLoadResetEvent;
using core::SceneType;
using core::ScheduleManager;
using core::ScreenPort;
using core::World_Info_GameMode;

namespace DB {
namespace fs = std::filesystem;
namespace {

using Clock = std::chrono::system_clock;

// Screens during which the game cannot be saved.
constexpr ui::GUIType kNoSaveScreens[] = {ui::GUIType::HISTORY_CALL,
                                          ui::GUIType::TALK_NPC,
                                          ui::GUIType::CITY_MAP_HISTORY_STADIUM,
                                          ui::GUIType::CITY_MAP_MANSION,
                                          ui::GUIType::CITY_MAP_TORNEO_ESPORTS_BAR,
                                          ui::GUIType::CITY_MAP_TORNEO_FINAL};
// CanSaveGame refuses until the club reports this mission as completed.
constexpr const char* kMatchEndMission = "MATCH_END";

// Null once the application is shutting down, so callers test the result and give up their work.
ISaveDataManager* manager() {
    ISaveDataManager* m = SaveDataManager::Instance();
    if (!m) engine::Log::error("SaveGame: there is no save-data manager");
    return m;
}

// Empty when there is no game mode or it has no data manager; saving still goes on then, with a
// nameless record.
std::string playerName() {
    GameMode_Base* mode = GM::Get();
    GameMode_DataManager* dm = mode ? mode->DataManager() : nullptr;
    return dm ? dm->GetPlayerName() : std::string();
}

// The game's clock, for the slot to show the game's date; -1 without a clock.
float gameTime() {
    ScheduleManager* clock = ScheduleManager::Instance.get();
    return clock ? clock->GetTime() : -1.0f;
}

// The saves still being written, so that what lists or reads them finds them.
void waitForSaveFiles() {
    // Waiting also runs the completions of those saves, which set their slot and auto-save
    // records, so preferences read after this call include them. Unlike manager(), it stays silent
    // when there is no manager.
    if (ISaveDataManager* m = SaveDataManager::Instance()) m->WaitForSaveFiles();
}

// Tested before core::screens() is used, because a game can run without a GUI manager.
bool hasScreenManager() {
    GameMode_Base* mode = GM::Get();
    return mode && mode->GUIManager();
}

// True when `path` names something strictly inside `folder` (after resolving "." and "..").
bool isInside(const fs::path& path, const fs::path& folder) {
    std::error_code ec;
    // The weak form resolves paths whose last parts do not exist yet, so a save file about to be
    // created can be tested too.
    fs::path p = fs::weakly_canonical(fs::absolute(path, ec), ec);
    if (ec) return false;
    fs::path f = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    if (ec) return false;
    fs::path relative = p.lexically_relative(f);
    // Comparing by path parts keeps sibling folders apart: for the folder /saves, the path
    // /saves/a.ksv gives "a.ksv" and is inside, while /saves2/a.ksv gives "../saves2/a.ksv" and is
    // not. The folder itself gives "." and does not count as inside.
    if (relative.empty() || relative == ".") return false;
    return *relative.begin() != "..";
}

// The file key of a save file path: its name without ".ksv".
std::string fileKeyOf(const std::string& path) {
    std::string name = fs::path(path).filename().string();
    constexpr std::string_view ext = ".ksv";
    if (name.size() >= ext.size() && name.ends_with(ext)) name.resize(name.size() - ext.size());
    return name;
}

// The scene, the versions of the row as of this save.
void stamp(CSave_Game_Data& row) {
    row.LastLoadedScene = DbString(enumName(SceneLoader::ActualScene()));
    std::string version = World_Info_GameMode::GetBuildVersion();
    // Written only while empty, so the version that first saved the game survives every later
    // save; LastGameVersion is replaced each time.
    if (row.InitialGameVersion.isNullOrEmpty()) row.InitialGameVersion = DbString(version);
    row.LastGameVersion = DbString(version);
}

// Each part of a dotted version number; none for anything else.
std::optional<std::vector<long>> versionParts(std::string_view text) {
    std::vector<long> parts;
    std::size_t at = 0;
    for (;;) {
        std::size_t dot = text.find('.', at);
        // For the last part, dot is npos, which as a length takes the rest of the text.
        std::string_view part = text.substr(at, dot == std::string_view::npos ? dot : dot - at);
        // An empty part rejects "", "1..2" and "1.2." alike. Nine digits at most keeps the value
        // below 2^31, so it fits a long on every platform.
        if (part.empty() || part.size() > 9) return std::nullopt;
        long value = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The whole part must be consumed, so "1.2b" is refused instead of being read as 1.2.
        if (ec != std::errc() || end != part.data() + part.size()) return std::nullopt;
        parts.push_back(value);
        if (dot == std::string_view::npos) break;
        at = dot + 1;
    }
    return parts;
}

// The file key of the game in a game text: the Path of its first save row ("" when none).
std::string gameKeyIn(std::string_view text) {
    constexpr std::string_view section = "###Save_Game_Data";
    // The marker counts only at the start of the text or right after a newline, so the same
    // characters inside a value on a line are not taken for a section.
    std::size_t at = text.starts_with(section) ? 0 : text.find("\n" + std::string(section));
    if (at == std::string_view::npos) return {};
    // Steps over the newline that was part of the match, so the cut text begins at the marker.
    if (at > 0) ++at;
    // The section ends where the next one begins, or at the end of the text; only this piece is
    // parsed, not the whole saved game.
    std::size_t end = text.find("\n###", at + section.size());
    DAO::CDAOList list = DAO::getDAOFromData(
        text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    if (!list.Save_Game_Data || list.Save_Game_Data->empty()) return {};
    return list.Save_Game_Data->front()->Path.str();
}

// True only when both paths resolve to the same folder; a path that cannot be resolved equals
// nothing.
bool sameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    fs::path x = fs::weakly_canonical(fs::absolute(a, ec), ec);
    if (ec) return false;
    fs::path y = fs::weakly_canonical(fs::absolute(b, ec), ec);
    return !ec && x == y;
}

// Tells the player that the save at `path` cannot be loaded; with `withBackup`, offers the
// game's backup when it has one.
void tellLoadRefused(const std::string& path, const char* textKey, bool withBackup) {
    // Looking for a backup waits for pending saves and reads the auto-save files, so it is done
    // only when asked for. The callback below keeps its own copy of the path, since the player may
    // answer long after this function has returned.
    std::string backup = withBackup ? SaveGame::FindBackupOf(path) : std::string();
    auto& alerts = base::port<LoadRefusedAlertPort>();
    if (backup.empty()) {
        alerts.showLoadRefused(SaveGame::kLoadRefusedTitleKey, textKey);
        return;
    }
    engine::Log::info("Save file \"" + printable(path) + "\" has a backup: \"" + backup + "\"");
    alerts.offerBackup(SaveGame::kLoadRefusedTitleKey, SaveGame::kBackupOfferKey,
                       SaveGame::kLoadBackupKey, SaveGame::kCancelBackupKey,
                       [backup] { SaveGame::LoadSlotFilename(backup); });
}

// The value is set in memory first and stays set when the write to disk fails; false speaks only
// of the disk.
bool savePreference(const std::string& key, const std::string& value) {
    engine::PlayerPrefs::SetString(key, value);
    if (engine::PlayerPrefs::Save()) return true;
    engine::Log::error("The preference " + key + " was not written");
    return false;
}

// The same with the preferences written on the file worker; `done` hears whether they were.
void savePreferenceLater(const std::string& key, const std::string& value,
                         std::function<void(bool)> done) {
    engine::PlayerPrefs::SetString(key, value);
    engine::PlayerPrefs::SaveLater([key, done = std::move(done)](bool saved) {
        if (!saved) engine::Log::error("The preference " + key + " was not written");
        done(saved);
    });
}

}  // namespace

// ---- Save rows and ids ----

CSave_Game_DataPtr SaveGame::FindSaveGameData() {
    const std::string& id = GameID();
    if (id.empty()) return nullptr;
    return DAO::Save_Game_Data->getByid(DbString(id));
}

// Never returns null: without an id, or when the id has no row, it makes a row and adopts its id
// as the current game. Callers that build paths from GameID() therefore call this first.
CSave_Game_DataPtr SaveGame::GetSaveGameData() {
    if (!GameID().empty()) {
        if (auto row = FindSaveGameData()) return row;
        engine::Log::warning("Game " + GameID() + " has no save row; it gets a new one");
    }
    CSave_Game_DataPtr row = GenerateGameId();
    SetGameID(row->id.get().str());
    return row;
}

// The id and Path start out equal. Path is the file key and stays fixed, while a rename may
// replace the id. The caller still has to make the new id current.
CSave_Game_DataPtr SaveGame::GenerateGameId() {
    auto row = std::make_shared<CSave_Game_Data>();
    std::string id = GenerateRandomGameID();
    row->id = DbString(id);
    row->Path = DbString(id);
    row->GameType = DbString(gameTypeName(CurrentGameType::get()));
    DAO::Save_Game_Data->save(row);
    return row;
}

std::string SaveGame::GenerateRandomGameID() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[64];
    char time[32];
    std::strftime(date, sizeof date, "%d %B %Y", &local);
    std::strftime(time, sizeof time, "%H:%M:%S", &local);
    // The clock has a resolution of one second, so the random number is what tells apart two ids
    // made for the same player within the same second.
    std::string seed = playerName() + "_" + date + "_" + time + "_" +
                       std::to_string(engine::Random::Range(111111, 999999));
    return EncDec::md5Hex(seed);
}

// ---- Saving ----

namespace {

// A save of the current game under a slot name, once its row is ready.
struct SlotSave {
    // Values are copied when the save starts, so a record written later describes the game as it
    // was saved, even if play has gone on since.
    std::string path;
    std::string key;
    std::string visualName;
    std::string player;
    GameType type;
    float gameTime;
};

// Records the slot of a save whose file is written.
bool recordSlot(const SlotSave& save, const std::function<bool(const SaveSlots&)>& store) {
    // The slots are read again here and not carried over from the start of the save, so slots
    // changed while the file was being written are kept.
    SaveSlots slots = SaveGame::GetSaveSlotsDictionary();
    auto [it, added] = slots.try_emplace(save.key);
    SaveGameSlotData& slot = it->second;
    // A slot already there keeps its file name and auto-save flag; the remaining fields set below
    // are refreshed on each save.
    if (added) {
        slot.filename = save.key;
        slot.isAutoSave = false;
    }
    slot.gameType = save.type;
    slot.lastModification = Clock::now();
    slot.pawnName = save.player;
    slot.gameTime = save.gameTime;
    slot.visualName = save.visualName.empty() ? save.player : save.visualName;
    return store(slots);
}

// Readies the game's row for a save under `saveVisualName`; none when it cannot be saved.
std::optional<SlotSave> startSlotSave(const std::string& saveVisualName) {
    // The name ends up in the slot record as text, so a malformed one is refused before any row or
    // id is touched.
    if (!isValidUtf8(saveVisualName)) {
        engine::Log::error("Save name \"" + printable(saveVisualName) +
                           "\" is not valid UTF-8; the game was not saved");
        return std::nullopt;
    }
    ISaveDataManager* files = manager();
    if (!files) return std::nullopt;
    // Must come before GameID() is used below: a game that has no id yet gets one here.
    CSave_Game_DataPtr row = SaveGame::GetSaveGameData();

    // The first rename of a game gives it a new id; its file and its slot stay.
    SaveSlots slots = SaveGame::GetSaveSlotsDictionary();
    // Slots are keyed by Path, so this finds one only while the id still equals Path. Say id and
    // Path are A and slot A is named "One". Saving as "Two" changes the id to B, and the file key
    // stays A. A later save as "Three" looks up B, finds no slot and keeps the id, while
    // recordSlot still renames slot A.
    if (auto it = slots.find(SaveGame::GameID());
        it != slots.end() && !saveVisualName.empty() && saveVisualName != it->second.visualName) {
        // The row leaves the table under its old id before the id changes, and goes back in under
        // the new one, so the table does not hold it under both.
        DAO::Save_Game_Data->Delete(row);
        row->ClearID();
        std::string id = SaveGame::GenerateRandomGameID();
        row->id = DbString(id);
        SaveGame::SetGameID(id);
        DAO::Save_Game_Data->save(row);
    }
    stamp(*row);
    // The path is asked for after any rename, with the id that the row now has, while the slot key
    // comes from Path.
    return SlotSave{files->GetSaveDataPath(SaveGame::GameID()),
                    row->Path.str(),
                    saveVisualName,
                    playerName(),
                    CurrentGameType::get(),
                    gameTime()};
}

}  // namespace

// Blocks until the file and then its record are on disk. False can also mean that the file was
// written and only the slot record failed, so it does not prove that the old file is unchanged.
bool SaveGame::Save(const std::string& saveVisualName) {
    std::optional<SlotSave> save = startSlotSave(saveVisualName);
    if (!save) return false;
    if (!manager()->SaveGame(save->path)) {
        engine::Log::error("The game " + GameID() + " was not saved");
        return false;
    }
    if (!recordSlot(*save, &SaveSaveSlotsDictionary)) {
        engine::Log::error("The game " + GameID() + " was saved, but its slot record was not");
        return false;
    }
    return true;
}

// Tells the outcome through `done`, which may be empty. When the save cannot even start, `done`
// runs before this function returns; otherwise it runs after the file and its record have been
// dealt with.
void SaveGame::SaveLater(const std::string& saveVisualName,
                         std::function<void(bool saved, bool failureTold)> done) {
    std::optional<SlotSave> save = startSlotSave(saveVisualName);
    if (!save) {
        if (done) done(false, false);
        return;
    }
    const std::string id = GameID();
    // The save, the id and `done` are captured by value because this scope is gone when the worker
    // reports back, and the current game may be another one by then.
    manager()->SaveGameLater(save->path, [save = *save, id, done](bool written, bool told) {
        if (!written) {
            engine::Log::error("The game " + id + " was not saved");
            if (done) done(false, told);
            return;
        }
        recordSlot(save, [id, done](const SaveSlots& slots) {
            savePreferenceLater(kSlotsPreference, SlotJson::write(slots), [id, done](bool saved) {
                if (!saved)
                    engine::Log::error("The game " + id +
                                       " was saved, but its slot record was not");
                if (done) done(saved, false);
            });
            // Says only that the record was handed over; whether it reached the disk is told by
            // the callback above.
            return true;
        });
    });
}

// True means that the save was handed to the file worker, not that it is on disk; a later failure
// goes to the log and the storage alert. Unlike a manual save, it leaves the slots dictionary
// alone and writes one record per game type.
bool SaveGame::AutoSave() {
    if (hasScreenManager()) core::screens().open(ui::GUIType::AUTO_SAVE);
    engine::Log::info("TEST ---> AutoSave");
    ISaveDataManager* files = manager();
    if (!files) return false;
    GameType type = CurrentGameType::get();
    CSave_Game_DataPtr row = GetSaveGameData();
    row->GameType = DbString(gameTypeName(type));
    stamp(*row);

    std::string path = files->GetAutoSaveDataPath(type);
    SaveGameSlotData record;
    // Named from the saves folder, so a data root copied or moved keeps its auto-save.
    record.filename = isInside(path, files->GetSaveDataPath())
                          ? fs::path(path).lexically_relative(files->GetSaveDataPath()).string()
                          : path;
    record.gameType = type;
    record.lastModification = Clock::now();
    record.pawnName = playerName();
    record.gameTime = gameTime();
    record.isAutoSave = true;
    // The file is written on the file worker; its record follows once it is on disk.
    // The player did not ask for this save, so a failure is alerted by the storage.
    files->SaveGameLater(
        path,
        [path, type, record](bool written, bool) {
            if (!written) {
                engine::Log::error("The auto-save " + path + " was not written");
                return;
            }
            savePreferenceLater(kAutoSavePreferencePrefix + gameTypeName(type),
                                SlotJson::write(record), [path](bool saved) {
                                    if (!saved)
                                        engine::Log::error("The auto-save " + path +
                                                           " was written, but its record was not");
                                });
        },
        true);
    return true;
}

// Goes to the file worker itself and not through WaitForSaveFiles, which does not wait for
// preference writes, and the slot records are written as preferences.
void SaveGame::FinishPendingSaves() {
    engine::background_files::finishAll();
}

bool SaveGame::SaveEndGameCopy() {
    ISaveDataManager* files = manager();
    if (!files) return false;
    Cplayer_history_sheetDAO::GetPlayerHistorySheet("EndGameCheckpoint")->Value = 1;
    // The row first, so that a game without an id has one for its paths.
    CSave_Game_DataPtr row = GetSaveGameData();
    std::string endGamePath = files->GetEndGamePath(GameID());
    // Set before both writes, so the normal save and the end-game copy each carry the path of the
    // copy.
    row->EndGameSaveSlot = DbString(endGamePath);
    if (!Save(kEndGameSlotName)) return false;
    // Changed only after Save, which stamps the current scene into the row: the slot's file
    // reopens where the player was, while the end-game copy opens in HOME.
    row->LastLoadedScene = DbString(enumName(SceneType::HOME));
    if (!files->SaveGame(endGamePath)) {
        engine::Log::error("The end-game copy " + endGamePath + " was not written");
        return false;
    }
    return true;
}

// ---- Slots ----

SaveSlots SaveGame::GetSaveSlotsDictionary() {
    // Both the key and the file name must be plain names, since they come from stored text and
    // lead to paths. Bad entries are dropped from the returned map only; the stored text changes
    // when a caller next saves the dictionary.
    SaveSlots slots = SlotJson::readSlots(engine::PlayerPrefs::GetString(kSlotsPreference));
    for (auto it = slots.begin(); it != slots.end();) {
        if (isPlainFileName(it->first) && isPlainFileName(it->second.filename)) {
            ++it;
            continue;
        }
        engine::Log::warning("Save slot \"" + printable(it->first) + "\" names file \"" +
                             printable(it->second.filename) +
                             "\" outside the saves folder; dropped");
        it = slots.erase(it);
    }
    return slots;
}

bool SaveGame::SaveSaveSlotsDictionary(const SaveSlots& slots) {
    return savePreference(kSlotsPreference, SlotJson::write(slots));
}

std::optional<SaveGameSlotData> SaveGame::GetAutosaveData(GameType type) {
    // A record is set only after its file is written, so reading without waiting could return the
    // previous auto-save.
    waitForSaveFiles();
    std::string key = kAutoSavePreferencePrefix + gameTypeName(type);
    std::string text = engine::PlayerPrefs::GetString(key);
    if (text.empty()) return std::nullopt;
    std::optional<SaveGameSlotData> record = SlotJson::readSlot(text);
    if (!record) {
        engine::Log::warning("Auto-save record " + key + " is not a slot record; ignored");
        return std::nullopt;
    }
    // A record without a file name is returned as it is, so callers that need the file must test
    // for an empty name.
    if (!record->filename.empty()) {
        ISaveDataManager* files = manager();
        // Records name their file from the saves folder; older ones by its whole path.
        if (files && fs::path(record->filename).is_relative())
            record->filename = (fs::path(files->GetSaveDataPath()) / record->filename).string();
        // Checked after joining, because a relative name can still climb out: "../x.ksv" becomes a
        // path next to the saves folder and is dropped.
        if (!files || !isInside(record->filename, files->GetSaveDataPath())) {
            engine::Log::warning("Auto-save record " + key + " names file \"" +
                                 printable(record->filename) +
                                 "\" outside the saves folder; dropped");
            return std::nullopt;
        }
    }
    return record;
}

// Appends one entry for each .ksv file directly in the folder. The files decide what is listed and
// the records only describe them, so a record without a file does not appear, and a file without a
// record still does.
void SaveGame::LoadFileSavePath(const std::string& folder, std::vector<SaveGameSlotData>& list,
                                const SaveSlots& slots, bool isAutoSave) {
    std::vector<fs::path> files;
    std::error_code ec;
    // Errors go into the code instead of being thrown: a missing folder lists nothing, and an
    // error midway ends the walk with the files found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (it->is_regular_file(typeEc) && it->path().filename().string().ends_with(".ksv"))
            files.push_back(it->path());
    }
    ListSort::sort(files, [](const fs::path& a, const fs::path& b) { return a.compare(b); });
    for (const fs::path& file : files) {
        std::string fullPath = file.string();
        std::string key = fileKeyOf(fullPath);
        std::optional<SaveGameSlotData> record;
        if (auto it = slots.find(key); it != slots.end()) {
            record = it->second;
        } else if (isAutoSave && key.starts_with("auto_")) {
            // The five characters of "auto_" are cut off and the rest must name a game type, so
            // "auto_HISTORY" looks up the record of HISTORY.
            if (auto type = parseEnum<GameType>(key.substr(5)))
                if (auto stored = GetAutosaveData(*type); stored && !stored->filename.empty())
                    record = stored;
        }
        if (!record) {
            record.emplace();
            std::error_code timeEc;
            auto written = fs::last_write_time(file, timeEc);
            // File times use a clock of their own, so they are converted to system time and cast
            // to its precision; without that they could not be sorted together with recorded
            // times. If the time cannot be read, the default stays.
            if (!timeEc)
                record->lastModification = std::chrono::time_point_cast<Clock::duration>(
                    std::chrono::file_clock::to_sys(written));
            record->pawnName = record->currentStepLiteral =
                LocaleManager::getLiteral(kUnknownSaveKey);
            record->isAutoSave = isAutoSave;
        }
        // Replaces whatever the record held, such as a bare file key, with the full path that
        // LoadSlot and DeleteSlot test against the saves folder.
        record->filename = fullPath;
        record->saveData = nullptr;
        list.push_back(std::move(*record));
    }
}

std::vector<SaveGameSlotData> SaveGame::GetAllSavedGames() {
    waitForSaveFiles();
    std::vector<SaveGameSlotData> list;
    ISaveDataManager* files = manager();
    if (!files) return list;
    SaveSlots slots = GetSaveSlotsDictionary();
    LoadFileSavePath(files->GetSaveDataPath(), list, slots, false);
    LoadFileSavePath(files->GetAutoSaveDataPath(), list, slots, true);
    ListSort::sort(list, [](const SaveGameSlotData& a, const SaveGameSlotData& b) {
        // The operands are swapped on purpose, which puts the newest save first.
        return b.lastModification <=> a.lastModification;
    });
    return list;
}

// Expects a slot from GetAllSavedGames, whose file name is a full path. The dictionary's own slots
// hold a bare key, which would resolve against the working directory and not the saves folder.
void SaveGame::LoadSlot(const SaveGameSlotData& slot) {
    LoadSlotFilename(slot.filename);
}

void SaveGame::LoadSlotFilename(const std::string& path) {
    base::port<core::ScreenPort>().LoadingShow();
    Reset();
    ISaveDataManager* files = manager();
    // Reset has already run here, so a refused path still leaves the clock and relations reset. An
    // empty path skips the folder test and goes on to LoadAndClean.
    if (!files || (!path.empty() && !isInside(path, files->GetSaveDataPath()))) {
        engine::Log::error("Save file \"" + printable(path) + "\" is not in the saves folder");
        base::port<core::ScreenPort>().LoadingHide();
        tellLoadRefused(path, kUnreadableSaveKey, false);
        return;
    }
    // Runs once the tables are filled. Its own refusals hide the loading screen and tell the
    // player themselves, and by then the loaded tables have already replaced those of the earlier
    // game.
    bool loaded = LoadAndClean(path, [path] {
        engine::Log::info("TEST ---> LoadSlotFilename LoadAndClean callback");
        auto rows = DAO::Save_Game_Data->fill();
        if (!rows || rows->empty()) {
            engine::Log::error("NO SAVE GAME DATA");
            base::port<core::ScreenPort>().LoadingHide();
            tellLoadRefused(path, kDamagedSaveKey, true);
            return;
        }
        CSave_Game_DataPtr row = rows->front();
        if (!versionParts(row->LastGameVersion.str()))
            engine::Log::warning("Save version \"" + printable(row->LastGameVersion.str()) +
                                 "\" is not a version number");
        // A version that cannot be parsed sorts below any that can, so such a save gets the
        // warning above and is then refused as too old.
        if (CompareVersions(row->LastGameVersion.str(), kOldestLoadableVersion) < 0) {
            base::port<core::ScreenPort>().LoadingHide();
            tellLoadRefused(path, kOldSaveKey, false);
            return;
        }
        engine::Log::info(
            "TEST ---> LoadSlotFilename LoadAndClean callback OK --> Load LastLoadedScene");
        // The id and game type are set before the scene loads, so the new scene starts with the
        // loaded game as the current one.
        SetGameID(row->id.get().str());
        SceneType scene =
            parseEnum<SceneType>(row->LastLoadedScene.str(), true).value_or(SceneType::NONE);
        GameType type = parseEnum<GameType>(row->GameType.str(), true).value_or(GameType::HISTORY);
        CurrentGameType::set(type);
        if (!SceneLoader::GetScene(scene)) {
            engine::Log::warning("Scene " + enumName(scene) +
                                 " of the save is not in this build; entering MAIN");
            scene = SceneType::MAIN;
        }
        SceneLoader::LoadScene(scene);
    });
    if (loaded) return;
    base::port<core::ScreenPort>().LoadingHide();
    if (files->LastLoadRefusal() == LoadRefusal::CheckDamaged) {
        // The save's own bytes may be whole: the player chooses whether to load it unchecked.
        base::port<LoadRefusedAlertPort>().offerBackup(kLoadRefusedTitleKey, kCheckDamagedKey,
                                                       kLoadUncheckedKey, kCancelBackupKey, [path] {
                                                           // The permission covers just the next load of this
                                                           // path, so it is given immediately before the retry,
                                                           // and only once the player has agreed.
                                                           if (ISaveDataManager* files = manager())
                                                               files->AllowUncheckedOnce(path);
                                                           SaveGame::LoadSlotFilename(path);
                                                       });
        return;
    }
    tellLoadRefused(
        path,
        files->LastLoadRefusal() == LoadRefusal::Unreadable ? kUnreadableSaveKey : kDamagedSaveKey,
        true);
}

// Finds an undamaged auto-save of the same game and returns its path, or "" when there is none.
// Only files directly in the saves folder qualify, so an auto-save in a folder of its own is not
// offered a backup.
std::string SaveGame::FindBackupOf(const std::string& path) {
    waitForSaveFiles();
    ISaveDataManager* files = manager();
    if (!files || path.empty() ||
        !sameFolder(fs::path(path).parent_path(), files->GetSaveDataPath()))
        return {};
    const std::string key = fileKeyOf(path);
    std::vector<fs::path> autoSaves;
    std::error_code ec;
    for (fs::directory_iterator it(files->GetAutoSaveDataPath(), ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code typeEc;
        if (it->is_regular_file(typeEc) && it->path().filename().string().ends_with(".ksv"))
            autoSaves.push_back(it->path());
    }
    // Directory order is unspecified, so sorting makes the choice repeatable; the first match by
    // path wins, not the newest.
    ListSort::sort(autoSaves, [](const fs::path& a, const fs::path& b) { return a.compare(b); });
    for (const fs::path& candidate : autoSaves) {
        std::optional<SaveCheck::Verdict> verdict = files->VerifySaveFile(candidate.string());
        // Files that cannot be read or fail their check are skipped before their text is parsed.
        if (!verdict || *verdict == SaveCheck::Verdict::Damaged) continue;
        std::string text = files->Read(candidate.string());
        if (!SaveFileFormat::holdsSection(text, SaveDataManagerStandalone::isSavedTableName))
            continue;
        // Path is compared and not the id, because a rename changes the id while Path still
        // matches the name of the save file.
        if (gameKeyIn(text) == key) return candidate.string();
    }
    return {};
}

void SaveGame::DeleteSlot(const SaveGameSlotData* slot) {
    if (!slot) return;
    ISaveDataManager* files = manager();
    if (!files) return;
    // The name may come from a stored record, so nothing outside the saves folder is ever passed
    // to DeleteFile.
    if (!isInside(slot->filename, files->GetSaveDataPath())) {
        engine::Log::warning("Save file \"" + printable(slot->filename) +
                             "\" is not in the saves folder; not deleted");
        return;
    }
    files->DeleteFile(slot->filename);
    SaveSlots slots = GetSaveSlotsDictionary();
    // Preferences are written only when a slot was really removed; a listed file without a slot
    // needs no write.
    if (slots.erase(fileKeyOf(slot->filename))) SaveSaveSlotsDictionary(slots);
}

// ---- Games ----

void SaveGame::CreateNewGame(GameType type) {
    // Clears the running state, the tables and the game id before the first menu opens. No row is
    // made here: with the id empty, the first save creates one through GetSaveGameData.
    base::port<core::ScreenPort>().LoadingShow();
    Reset();
    DAO::Clean();
    DestroyDatabasePersistor();
    // A new game never writes over the file of the game played before.
    SetGameID("");
    CurrentGameType::set(type);
    // These two types start with the creation of a club, so listeners are notified before their
    // own menu loads.
    if (type == GameType::CEO_MODE || type == GameType::PRO_MODE) {
        GameMode_EventManager::Notify(ClubCreationStartedEvent());
        SceneLoader::LoadScene(SceneType::CEO_CUSTOMIZE_MENU);
    } else {
        SceneLoader::LoadScene(SceneType::CUSTOMIZE_MENU);
    }
}

// Listeners of GameResetEvent run after the clock and the NPC relations are reset, so they see the
// fresh state.
void SaveGame::Reset() {
    ScheduleManager::Reset();
    DB::CNPC_RelationDAO::Reset();
    GameMode_EventManager::Notify(GameResetEvent());
    ResetSceneLoad();
}

// Puts back the two flags that CanSaveGame tests first, so a block left over from the previous
// scene does not carry on into the next.
void SaveGame::ResetSceneLoad() {
    GameMode_EventManager::Notify(SceneLoadResetEvent());
    SaveButtonAvailable = true;
    IsPrompterActive = false;
}

bool SaveGame::RestoreGameOverCheckpoint() {
    base::port<core::ScreenPort>().LoadingShow();
    ISaveDataManager* files = manager();
    std::string realGamePath;
    // The call fills in realGamePath, the file that is then loaded. Restoring the checkpoint comes
    // first, since loading earlier would read the save as it was before the restore.
    if (!files || !files->RestoreGameOverCheckpoint(GameID(), realGamePath)) {
        engine::Log::error("There is no game-over checkpoint of game \"" + printable(GameID()) +
                           "\" to restore; the save is left as it is");
        base::port<core::ScreenPort>().LoadingHide();
        tellLoadRefused(realGamePath, kUnreadableSaveKey, false);
        return false;
    }
    // Always enters HOME, whatever scene the save names, and keeps the current id and game type
    // because the same game goes on. Refusals here offer no backup.
    if (!LoadAndClean(realGamePath, [] { SceneLoader::LoadScene(SceneType::HOME, true); })) {
        base::port<core::ScreenPort>().LoadingHide();
        tellLoadRefused(realGamePath,
                        files->LastLoadRefusal() == LoadRefusal::Unreadable ? kUnreadableSaveKey
                                                                            : kDamagedSaveKey,
                        false);
        return false;
    }
    return true;
}

// Every condition must hold. The cheap flags come first, and the game mode and GUI manager are
// confirmed before the screens and the club are asked.
bool SaveGame::CanSaveGame(bool checkCEOState) {
    if (!SaveButtonAvailable || IsPrompterActive) return false;
    if (!GM::Get() || !hasScreenManager()) return false;
    core::ScreenService& open = core::screens();
    for (ui::GUIType screen : kNoSaveScreens)
        if (open.isOpen(screen)) return false;
    ClubStatePort& club = base::port<core::ClubStatePort>();
    if (!club.managerCanSave() || club.missionBlocksTime()) return false;
    // Callers that pass true also need the manager to be in one of the two idle states; any other
    // state refuses the save.
    if (checkCEOState) {
        std::string state = club.managerStateName();
        if (state != IdleStateName && state != IdleInterSeasonStateName) return false;
    }
    return club.isMissionCompleted(kMatchEndMission);
}

// Returns -1, 0 or 1, comparing part by part as numbers: 1.10 is above 1.9, though as text it
// would sort below.
int SaveGame::CompareVersions(const std::string& a, const std::string& b) {
    auto pa = versionParts(a);
    auto pb = versionParts(b);
    // A readable version is above an unreadable one, and two unreadable ones count as equal, so
    // bad text never passes for a recent version.
    if (!pa || !pb) return pa ? 1 : (pb ? -1 : 0);
    std::size_t n = std::max(pa->size(), pb->size());
    for (std::size_t i = 0; i < n; ++i) {
        // Missing parts count as zero, so 1.2 equals 1.2.0 and is below 1.2.1.
        long x = i < pa->size() ? (*pa)[i] : 0;
        long y = i < pb->size() ? (*pb)[i] : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

}  // namespace DB
