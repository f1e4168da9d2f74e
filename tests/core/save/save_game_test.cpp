/*
 * Drives saving, listing, loading and deleting of games against real files in a temporary folder,
 * with a small game running on two hand-written database texts. A save puts a file and its check
 * on disk and then a slot record in the preferences, so the tests look at both places and at the
 * order in which they change. Auto-saves and later saves are written by a worker, so a test must
 * let the write end before it looks at the result. Alert ports and the file writer are replaced
 * where a test needs a failure, a delay or a note of what the player is told. The last tests run
 * without the game and check the shipped new game text, the slot JSON and the comparison of
 * versions.
 */
#include "core/save/save_game.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "core/game_mode/game_core_fixture.h"
#include "core/localization/locale_manager.h"
#include "core/save/disk_full_alert_port.h"
#include "core/save/load_refused_alert_port.h"
#include "core/save/save_data_manager.h"
#include "core/scene/world_info_game_mode.h"
#include "core/time/schedule_manager.h"
#include "data/hub/player_history_sheet.h"
#include "data/store/save_game_data.h"
#include "data/store/save_paths.h"
#include "engine/core/background_files.h"
#include "engine/core/file_io.h"
#include "engine/core/paths.h"
#include "engine/core/preferences.h"
#include "engine/core/resources.h"
#include "support/stand_in.h"

using core::CurrentGameType;
using core::DM;
using core::GameMode_Base;
using core::GameMode_DataManager;
using core::GameType;
using core::GM;
using core::LocaleManager;
using core::SceneLoader;
using core::SceneType;
using core::ScheduleManager;
using core::World_Info_GameMode;

namespace DB {
namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using std::chrono::system_clock;

// A table is a "###" line with its name, a line of column names, the rows, and a blank line that
// ends it. Columns and cells each end in a tab, the last one included. This text is both a
// database file of the test game and the tail of the save files written by the slot loading test.
const std::string kEst = "###List_Challenges_Marvek\nid\tcount\t\nACH_WELCOME\t1\t\n\n";
// A new game whose player is called Alex; as shipped, it holds no save row.
const std::string kDin =
    "###player_history_sheet\nid\tValue\t\ncharacter_bio_id\t7\t\nEndGameCheckpoint\t0\t\n\n"
    "###Character_Bio\nid\tName\t\n7\tAlex\t\n\n"
    "###Save_Game_Data\nid\tPath\tLastLoadedScene\tEndGameSaveSlot\tGameType\t"
    "InitialGameVersion\tLastGameVersion\tHouse\t\n\n";

// Writes round the save manager, so the .sha256 check beside a save is neither made nor brought up
// to date. Tests use this to make stray files and to damage saves whose check must stay as it was.
// Binary mode keeps the bytes exactly as given.
void writeFile(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// Builds the save table with one row whose Path equals its id, as it is after a game's first save.
// EndGameSaveSlot stays empty, the first version is fixed at 0.0.1 and House at 0, so a caller
// varies the scene, the game type and the last version. The scene and the type go in as text,
// which lets a test pass odd spellings or unknown names.
std::string saveRowText(const std::string& id, const std::string& scene,
                        const std::string& gameType, const std::string& version) {
    return "###Save_Game_Data\nid\tPath\tLastLoadedScene\tEndGameSaveSlot\tGameType\t"
           "InitialGameVersion\tLastGameVersion\tHouse\t\n" +
           id + "\t" + id + "\t" + scene + "\t\t" + gameType + "\t0.0.1\t" + version + "\t0\t\n\n";
}

// Folders are left out, and a folder that does not exist gives an empty list because the error
// code ends the loop instead of throwing.
std::vector<std::string> filesIn(const fs::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file()) names.push_back(it->path().filename().string());
    // The order of a directory iterator is unspecified, so the names are sorted to compare with a
    // fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

// A running game: a game mode with a data manager on its own user folder and database texts.
class SaveGameTest : public GameCoreTest {
  protected:
    // The order matters: the old root is noted before it is replaced, the preferences are read
    // again once the new root is set, and both database texts are on disk before the game starts
    // and loads them.
    void SetUp() override {
        GameCoreTest::SetUp();
        // With the process id, the counter gives each test its own folder, even when several test
        // processes run at once.
        static int counter = 0;
        previousRoot_ = engine::Paths::root();
        dir_ = fs::temp_directory_path() /
               ("vantaro-savegame-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        // A process id can come back, so a folder left by an earlier run that ended early may have
        // this very name.
        fs::remove_all(dir_);
        engine::Paths::setRoot(dir_ / "user");
        fs::create_directories(engine::Paths::documents());
        // The preferences live under the root, so they have to be read again after it moves;
        // otherwise values of the former root would still be in memory.
        engine::PlayerPrefs::reload();
        engine::PlayerPrefs::DeleteAll();
        engine::Resources::setRoot(dir_ / "res");
        writeFile(dir_ / "res/db/datos_est.txt", kEst);
        writeFile(dir_ / "res/db/datos_din.txt", kDin);
        startGame();
    }
    void TearDown() override {
        engine::Runtime::reset();  // the game's objects go while their folders are still set
        engine::PlayerPrefs::DeleteAll();
        // If no root had been set before, an empty path puts that state back. The preferences are
        // read again only after this.
        engine::Paths::setRoot(previousRoot_.value_or(fs::path()));
        engine::PlayerPrefs::reload();
        engine::Resources::setRoot({});
        std::error_code ec;
        // The error code overload keeps a file that cannot be removed from throwing out of the
        // teardown.
        fs::remove_all(dir_, ec);
    }

    // Starts the game the way a scene does: the world info object names a game mode prefab, and
    // that prefab brings the data manager which loads the database. A failed assertion here is a
    // fatal failure during SetUp, so the test body is then not run.
    void startGame() {
        // The prefabs and the scene are registered before loadScene, since they are found by name
        // while the scene comes up.
        rt().registerPrefab(ScheduleManager::kPersistentObjectPrefab,
                            ScheduleManager::buildPersistentObject);
        rt().registerPrefab("Mode", [](engine::GameObject& o) {
            o.addComponent<GameMode_Base>();
            o.addComponent<GameMode_DataManager>();
        });
        rt().registerScene("Play", [](engine::Scene&) {
            engine::GameObject::create("World_Info")
                ->addComponent<World_Info_GameMode>()
                ->gameModeAsset = "Mode";
        });
        rt().loadScene("Play");
        // Loading takes several frames, so frames are run until the game reports itself loaded.
        // The player's name then proves that the text written by this fixture was read.
        ASSERT_TRUE(runUntil([&] { return gameLoaded(); }));
        ASSERT_EQ(DM::Get()->GetPlayerName(), "Alex");
    }

    // The tests need the standalone manager for its paths and its replaceable writer. With another
    // kind of manager the cast would give null and the dereference would be invalid.
    static SaveDataManagerStandalone& files() {
        return *dynamic_cast<SaveDataManagerStandalone*>(SaveDataManager::Instance());
    }
    static fs::path savesFolder() { return files().GetSaveDataPath(); }
    // Holds every save file's write on the worker until the promise is kept.
    static std::promise<void> holdTheDisk() {
        std::promise<void> release;
        // The writer is stored as a copyable function, and a shared future can be copied into it
        // where a plain future could not.
        std::shared_future<void> released = release.get_future().share();
        // The wait happens inside the writer, so it blocks the thread that writes. The caller must
        // keep the promise before it reads the file or finishes pending saves, or it would wait
        // for a write that cannot end.
        files().setFileWriter([released](const fs::path& path, std::string_view bytes) {
            released.wait();
            return engine::writeFileAtomic(path, bytes);
        });
        return release;
    }

    fs::path dir_;
    std::optional<fs::path> previousRoot_;
};

TEST_F(SaveGameTest, FirstSaveMakesTheIdTheFileAndTheSlot) {
    // A game that was never saved has no id; the first save makes it.
    ASSERT_TRUE(SaveGame::GameID().empty());
    ASSERT_TRUE(SaveGame::Save(""));

    const std::string id = SaveGame::GameID();
    // The id is 32 lowercase hex digits, and on a first save it serves at once as the row id, the
    // file name and the slot key.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
    EXPECT_EQ(filesIn(savesFolder()), (std::vector<std::string>{id + ".ksv", id + ".ksv.sha256"}));
    SaveSlots slots = SaveGame::GetSaveSlotsDictionary();
    ASSERT_EQ(slots.size(), 1u);
    const SaveGameSlotData& slot = slots.at(id);
    EXPECT_EQ(slot.filename, id);
    // An empty save name falls back to the player's name, so both names read "Alex" here.
    EXPECT_EQ(slot.visualName, "Alex");
    EXPECT_EQ(slot.pawnName, "Alex");
    EXPECT_FALSE(slot.isAutoSave);
    // The title tells the save by the game's date.
    ASSERT_TRUE(ScheduleManager::Instance);
    EXPECT_EQ(slot.gameTime, ScheduleManager::Instance->GetTime());
    EXPECT_GE(slot.gameTime, 0);

    // The file holds the game's own row, stamped with this version.
    std::string text = files().Read(savesFolder() / (id + ".ksv"));
    // The row begins with the id and then the Path, each ended by a tab. Both are the same until a
    // rename gives the game a new id.
    EXPECT_NE(text.find(id + "\t" + id + "\t"), std::string::npos) << text;
    EXPECT_NE(text.find(World_Info_GameMode::GetBuildVersion()), std::string::npos);
}

// A game has two keys: the row id, which the first naming changes, and the Path, which names the
// file and the slot for good. With first id A, saving as "My club" gives id B and Path A; "Second
// name" and the plain save after it keep B and A.
TEST_F(SaveGameTest, SaveAsReKeysOnTheFirstRenameOnlyAndKeepsTheFile) {
    ASSERT_TRUE(SaveGame::Save(""));
    const std::string key = SaveGame::GameID();

    ASSERT_TRUE(SaveGame::Save("My club"));
    const std::string renamed = SaveGame::GameID();
    EXPECT_NE(renamed, key);
    EXPECT_EQ(SaveGame::GetSaveGameData()->Path.str(), key);
    // The row is given its new id in place. A second row would leave the table with two games.
    EXPECT_EQ(DAO::Save_Game_Data->fill()->size(), 1u);

    ASSERT_TRUE(SaveGame::Save("Second name"));
    EXPECT_EQ(SaveGame::GameID(), renamed);

    // The plain save names the slot after the player again.
    ASSERT_TRUE(SaveGame::Save(""));
    EXPECT_EQ(SaveGame::GameID(), renamed);
    // The renames wrote the same file again, so there is no file under the new id.
    EXPECT_EQ(filesIn(savesFolder()),
              (std::vector<std::string>{key + ".ksv", key + ".ksv.sha256"}));
    SaveSlots slots = SaveGame::GetSaveSlotsDictionary();
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots.at(key).visualName, "Alex");

    // The file carries the new id under the old key.
    std::string text = files().Read(savesFolder() / (key + ".ksv"));
    EXPECT_NE(text.find(renamed + "\t" + key + "\t"), std::string::npos) << text;
}

// The alert screen, counting the alerts it is asked to show.
// The texts of the alerts the storage shows, one a line.
class RecordedAlerts : public DiskFullAlertPort {
  public:
    // Keeps a reference to the caller's list, which must therefore live as long as alerts can be
    // shown.
    explicit RecordedAlerts(std::vector<std::string>& texts) : texts_(texts) {}
    void showDiskFullAlert(const std::string&, const std::string& text) override {
        texts_.push_back(text);
    }

  private:
    std::vector<std::string>& texts_;
};

// A save that cannot be written must leave the preferences exactly as they were. Who tells the
// player depends on the kind of save: a full disk is alerted by the storage in both cases, while
// another error is alerted by it only for an auto-save.
TEST_F(SaveGameTest, FailedWriteStampsNoRecordAndEveryFailedAutoSaveIsAlertedOnce) {
    ASSERT_TRUE(SaveGame::Save("Kept"));
    const std::string key = SaveGame::GameID();
    // The raw text is kept, so any change to the stored slots shows up, not just a missing or an
    // added one.
    const std::string slotsBefore = engine::PlayerPrefs::GetString("SaveSlotsDictionary");
    using Files = SaveDataManagerStandalone;
    struct Case {
        bool diskFull;
        // What the storage alerts of a failed save the player asked for (the pause menu tells
        // of the others itself), then of a failed auto-save.
        std::vector<std::string> saveAlerts, autoSaveAlerts;
    };
    // With the disk full, the save and the auto-save give one alert each with the same text. With
    // another error, the save gives none and the auto-save gives one with its own text.
    for (const Case& c : {Case{true, {Files::kDiskFullTextKey}, {Files::kDiskFullTextKey}},
                          Case{false, {}, {Files::kAutoSaveFailedTextKey}}}) {
        SCOPED_TRACE(c.diskFull);
        std::vector<std::string> alerts;
        standIn<DB::DiskFullAlertPort>(std::make_shared<RecordedAlerts>(alerts));
        // The writer fails without touching the disk. It refers to the loop's case, so it has to
        // be replaced before that case is gone and another write starts.
        files().setFileWriter([&](const fs::path&, std::string_view) {
            return engine::WriteResult{false, c.diskFull, "the write failed"};
        });
        engine::LogCapture log;
        EXPECT_FALSE(SaveGame::Save("Lost"));
        EXPECT_EQ(alerts, c.saveAlerts);
        alerts.clear();
        // The auto-save starts; its failure is told when the worker's write ends.
        EXPECT_TRUE(SaveGame::AutoSave());
        // The auto-save has returned true because its write was only handed over. The alert and
        // the log lines can be checked once this call has waited for the write to fail.
        SaveGame::FinishPendingSaves();
        EXPECT_EQ(alerts, c.autoSaveAlerts);
        EXPECT_TRUE(log.containsPart("cannot be written"));
        EXPECT_TRUE(log.containsPart("was not written"));
        EXPECT_EQ(engine::PlayerPrefs::GetString("SaveSlotsDictionary"), slotsBefore);
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("autoSaveData_HISTORY"));
    }
    // Null puts the ordinary writer back. The slot below still has the name of the last save that
    // reached the disk.
    files().setFileWriter(nullptr);
    EXPECT_EQ(SaveGame::GetSaveSlotsDictionary().at(key).visualName, "Kept");
}

TEST_F(SaveGameTest, ListingFollowsTheFilesOnDisk) {
    ASSERT_TRUE(SaveGame::Save("Gone"));
    const std::string gone = SaveGame::GameID();
    // Deleting the row and clearing the id makes the running game look unsaved, so the next save
    // gets a new id and a file of its own.
    DAO::Save_Game_Data->Delete(SaveGame::FindSaveGameData());
    SaveGame::SetGameID("");
    ASSERT_TRUE(SaveGame::Save("Kept"));
    const std::string kept = SaveGame::GameID();
    // Only the save goes; its check file and its slot record stay behind. Neither may bring the
    // game back into the list.
    fs::remove(savesFolder() / (gone + ".ksv"));
    // A save file without a slot record must still be listed, while the text file below is left
    // out for its extension.
    writeFile(savesFolder() / "stray.ksv", "###Save_Game_Data\n");
    writeFile(savesFolder() / "notes.txt", "not a save");
    auto strayTime = system_clock::now() + std::chrono::hours(1);
    // File times have their own clock, so the system time is converted before it is set.
    fs::last_write_time(savesFolder() / "stray.ksv", std::chrono::file_clock::from_sys(strayTime));

    std::vector<SaveGameSlotData> list = SaveGame::GetAllSavedGames();
    ASSERT_EQ(list.size(), 2u);
    // Newest first: the stray file's time is an hour ahead.
    EXPECT_EQ(list[0].filename, (savesFolder() / "stray.ksv").string());
    // Without a record there is no player name to show, so the stray file gets the localized text
    // for an unknown save, which also fills its step text.
    EXPECT_EQ(list[0].pawnName, LocaleManager::getLiteral("unknown_save_file"));
    EXPECT_EQ(list[0].currentStepLiteral, list[0].pawnName);
    // A file system may store times more coarsely than the clock gives them, so a difference below
    // a second is accepted.
    EXPECT_LT(std::chrono::abs(list[0].lastModification - strayTime), std::chrono::seconds(1));
    EXPECT_EQ(list[1].filename, (savesFolder() / (kept + ".ksv")).string());
    EXPECT_EQ(list[1].visualName, "Kept");
    EXPECT_TRUE(list[1].currentStepLiteral.empty());
}

TEST_F(SaveGameTest, AnAutoSaveDoesNotWaitForTheDiskAndItsRecordFollowsTheFile) {
    std::promise<void> release = holdTheDisk();
    // The game type picks the auto-save's file and the end of its preference key, so it is set
    // before the save.
    CurrentGameType::set(GameType::PRO_MODE);
    // Returns while the disk is held: the frame does not wait for it.
    ASSERT_TRUE(SaveGame::AutoSave());
    const fs::path autoFile = files().GetAutoSaveDataPath(GameType::PRO_MODE);
    EXPECT_FALSE(fs::exists(autoFile));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("autoSaveData_PRO_MODE"));
    // This must come before the read below, which waits for the write and would otherwise never
    // return.
    release.set_value();
    // Reading the file waits for its write.
    EXPECT_NE(files().Read(autoFile.string()).find(SaveGame::GameID()), std::string::npos);
    // The record is asked for without finishing pending saves first: once the file has been read,
    // its record must be found too.
    std::optional<SaveGameSlotData> record = SaveGame::GetAutosaveData(GameType::PRO_MODE);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->filename, autoFile.string());
    ASSERT_TRUE(ScheduleManager::Instance);
    EXPECT_EQ(record->gameTime, ScheduleManager::Instance->GetTime());
    files().setFileWriter(nullptr);
}

// The record must not tie the auto-save to one place on disk. The whole user folder is copied
// elsewhere and the old one removed, as when a player's data moves to another path.
TEST_F(SaveGameTest, AnAutoSaveIsStillFoundWhenItsDataRootIsMoved) {
    CurrentGameType::set(GameType::PRO_MODE);
    ASSERT_TRUE(SaveGame::AutoSave());
    SaveGame::FinishPendingSaves();
    const std::string text = engine::PlayerPrefs::GetString("autoSaveData_PRO_MODE");
    EXPECT_EQ(text.find(dir_.string()), std::string::npos) << "names a whole path: " << text;

    // The copy takes the preferences along with the saves, since both are under the root.
    fs::copy(dir_ / "user", dir_ / "moved", fs::copy_options::recursive);
    fs::remove_all(dir_ / "user");
    // The root moves first; the reload then finds the copied preferences under the new one.
    engine::Paths::setRoot(dir_ / "moved");
    engine::PlayerPrefs::reload();
    engine::LogCapture log;
    std::optional<SaveGameSlotData> record = SaveGame::GetAutosaveData(GameType::PRO_MODE);
    ASSERT_TRUE(record);
    // The stored text names no whole path, yet the returned record does: it is put together with
    // the current root when it is read.
    EXPECT_EQ(fs::path(record->filename),
              fs::path(files().GetAutoSaveDataPath(GameType::PRO_MODE)));
    EXPECT_TRUE(fs::exists(record->filename));
    EXPECT_FALSE(log.containsPart("outside the saves folder"));
}

TEST_F(SaveGameTest, ASaveLaterDoesNotWaitForTheDiskAndItsSlotFollowsTheFile) {
    std::promise<void> release = holdTheDisk();
    // The callback writes to this local list, so the pending save has to finish before the test
    // ends.
    std::vector<bool> heard;
    SaveGame::SaveLater("Ana", [&](bool saved, bool) { heard.push_back(saved); });
    // The id is already known here although nothing is on disk: it is made during the call and not
    // by the worker.
    const std::string file = files().GetSaveDataPath(SaveGame::GameID());
    // While the write is held there is no callback, no file and no slot. The slot follows the
    // file, so a listing cannot show a save that was never written.
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(SaveGame::GetSaveSlotsDictionary().empty());
    release.set_value();
    // Waits for the write and lets the callback run, so exactly one result is in the list
    // afterwards.
    SaveGame::FinishPendingSaves();
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_NE(files().Read(file).find(SaveGame::GameID()), std::string::npos);
    SaveSlots slots = SaveGame::GetSaveSlotsDictionary();
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots.begin()->second.visualName, "Ana");

    // A file not written leaves the slots as they are and is heard as a failure.
    files().setFileWriter([](const fs::path&, std::string_view) {
        return engine::WriteResult{false, false, "refused"};
    });
    // Cleared so that the next comparison sees the second save's result alone.
    heard.clear();
    SaveGame::SaveLater("Bea", [&](bool saved, bool) { heard.push_back(saved); });
    SaveGame::FinishPendingSaves();
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(SaveGame::GetSaveSlotsDictionary().begin()->second.visualName, "Ana");
    files().setFileWriter(nullptr);
}

// A listing may wait for save files still being written, but not for other work in the worker's
// queue. The elapsed time shows it: the unrelated write is held for two seconds and the listing
// has to end within one.
TEST_F(SaveGameTest, ListingTheSavesDoesNotWaitForOtherFilesOnTheWorker) {
    CurrentGameType::set(GameType::PRO_MODE);
    ASSERT_TRUE(SaveGame::AutoSave());
    SaveGame::FinishPendingSaves();
    // Another file held on the worker (a preference, a photo), released from elsewhere later:
    // a listing that waited for it would take those two seconds.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // This write does not go through the save manager; it brings its own blocking writer, so save
    // writes are not held by it.
    engine::background_files::writeLater({{savesFolder() / "other.txt", "other"}}, {},
                                         [released](const fs::path& path, std::string_view bytes) {
                                             released.wait();
                                             return engine::writeFileAtomic(path, bytes);
                                         });
    // The release comes from another thread, because a listing that did wait would block this one
    // and the test would hang instead of failing.
    std::thread releaser([&release] {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        release.set_value();
    });
    const auto start = std::chrono::steady_clock::now();
    std::vector<SaveGameSlotData> list = SaveGame::GetAllSavedGames();
    EXPECT_TRUE(SaveGame::GetAutosaveData(GameType::PRO_MODE));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list[0].isAutoSave);
    // The thread uses the local promise, so it has to end before that promise is destroyed.
    releaser.join();
}

// Auto-saves belong to the game type and not to the game. Two games of PRO_MODE write the same
// file in turn, and the later one stays.
TEST_F(SaveGameTest, AutoSavesAreSharedByTypeListedAndSurviveSlotDeletion) {
    CurrentGameType::set(GameType::PRO_MODE);
    ASSERT_TRUE(SaveGame::AutoSave());
    const std::string first = SaveGame::GameID();
    // Makes the running game count as a new one, so that the second auto-save gets another id.
    DAO::Save_Game_Data->Delete(SaveGame::FindSaveGameData());
    SaveGame::SetGameID("");
    ASSERT_TRUE(SaveGame::AutoSave());
    EXPECT_NE(SaveGame::GameID(), first);
    SaveGame::FinishPendingSaves();

    const fs::path autoFile = files().GetAutoSaveDataPath(GameType::PRO_MODE);
    EXPECT_EQ(filesIn(autoFile.parent_path()),
              (std::vector<std::string>{"auto_PRO_MODE.ksv", "auto_PRO_MODE.ksv.sha256"}));
    EXPECT_NE(files().Read(autoFile).find(SaveGame::GameID()), std::string::npos);
    // Auto-saves keep out of the ordinary saves' folder and out of the slot dictionary; the list
    // adds them from their own record.
    EXPECT_TRUE(filesIn(savesFolder()).empty());
    EXPECT_TRUE(SaveGame::GetSaveSlotsDictionary().empty());

    std::vector<SaveGameSlotData> list = SaveGame::GetAllSavedGames();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list[0].isAutoSave);
    EXPECT_EQ(list[0].gameType, GameType::PRO_MODE);
    EXPECT_EQ(list[0].pawnName, "Alex");
    EXPECT_EQ(list[0].filename, autoFile.string());

    SaveGame::DeleteSlot(&list[0]);
    EXPECT_TRUE(filesIn(autoFile.parent_path()).empty());  // the file and its check
    // Unlike an ordinary slot, an auto-save keeps its preference record after deletion. The list
    // still comes out empty because it follows the files.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("autoSaveData_PRO_MODE"));
    EXPECT_TRUE(SaveGame::GetAllSavedGames().empty());
}

TEST_F(SaveGameTest, DeleteSlotRemovesTheFileAndTheRecord) {
    ASSERT_TRUE(SaveGame::Save(""));
    const std::string key = SaveGame::GameID();
    std::vector<SaveGameSlotData> list = SaveGame::GetAllSavedGames();
    ASSERT_EQ(list.size(), 1u);
    // Null is accepted and deletes nothing: the slot is still there for the next call to remove.
    SaveGame::DeleteSlot(nullptr);
    SaveGame::DeleteSlot(&list[0]);
    EXPECT_TRUE(filesIn(savesFolder()).empty());
    EXPECT_TRUE(SaveGame::GetSaveSlotsDictionary().empty());

    // A path outside the saves folder is never deleted.
    writeFile(dir_ / "elsewhere.ksv", "x");
    SaveGameSlotData outside;
    // The path starts with the saves folder and then climbs out of it through "..", so comparing
    // only the beginning of the text would let it pass.
    outside.filename = (savesFolder() / ".." / ".." / ".." / ".." / "elsewhere.ksv").string();
    engine::LogCapture log;
    SaveGame::DeleteSlot(&outside);
    EXPECT_TRUE(fs::exists(dir_ / "elsewhere.ksv"));
    EXPECT_TRUE(log.containsPart("is not in the saves folder"));
}

// Preferences can be changed outside the game, so the paths in them are checked when they are
// read. One bad record is dropped alone and the others stay usable.
TEST_F(SaveGameTest, PathsFromThePreferencesMustStayInTheSavesFolder) {
    SaveGameSlotData record;
    record.visualName = "x";
    // A relative name that leaves the folder; it is also the dictionary key below. The auto-save
    // record further down tries a whole path outside the folder instead.
    record.filename = "../../escape";
    SaveGameSlotData fine;
    fine.filename = "fine";
    SaveSlots bad{{"../../escape", record}, {"fine", fine}};
    engine::PlayerPrefs::SetString("SaveSlotsDictionary", SlotJson::write(bad));
    record.filename = (dir_ / "auto_PRO_MODE.ksv").string();
    record.isAutoSave = true;
    engine::PlayerPrefs::SetString("autoSaveData_PRO_MODE", SlotJson::write(record));

    engine::LogCapture log;
    SaveSlots slots = SaveGame::GetSaveSlotsDictionary();
    EXPECT_EQ(slots.size(), 1u);
    EXPECT_TRUE(slots.contains("fine"));
    EXPECT_FALSE(SaveGame::GetAutosaveData(GameType::PRO_MODE));
    EXPECT_TRUE(log.containsPart("outside the saves folder; dropped"));

    // Broken preference texts read as nothing.
    engine::PlayerPrefs::SetString("SaveSlotsDictionary", "{not json");
    // This is valid JSON but an array where a record is expected, so it tests the check of the
    // shape, while the text above fails in the parser.
    engine::PlayerPrefs::SetString("autoSaveData_PRO_MODE", "[1,2]");
    EXPECT_TRUE(SaveGame::GetSaveSlotsDictionary().empty());
    EXPECT_FALSE(SaveGame::GetAutosaveData(GameType::PRO_MODE));
}

// The scene and the game type are matched without regard to case: "house_ceo_2" enters HOUSE_CEO_2
// and "pro_mode" gives PRO_MODE. A scene that is unknown or not in the build leads to MAIN. The
// version decides whether the save loads at all: 0.0.2 and 0.0.10 do, 0.0.1 and "beta" do not.
TEST_F(SaveGameTest, LoadingASlotEntersTheSceneOfItsSaveRow) {
    const std::string id = "0123456789abcdef0123456789abcdef";
    struct Case {
        const char* scene;
        const char* version;
        SceneType entered;  // NONE: stays in the menu
    };
    const Case cases[] = {
        {"house_ceo_2", "0.1.0", SceneType::HOUSE_CEO_2},
        {"CEO_SELECT_TEAM", "0.0.2", SceneType::CEO_SELECT_TEAM},
        {"STADIUM", "0.0.10", SceneType::MAIN},  // not in this build
        {"nowhere", "1.0", SceneType::MAIN},
        {"HOUSE_CEO_1", "0.0.1", SceneType::NONE},
        {"HOUSE_CEO_1", "beta", SceneType::NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.version);
        // The loader remembers the scene being loaded, so without this reset a refused case would
        // still see the scene of the case before it.
        SceneLoader::resetForTesting();
        // The id and the type are set to values the file does not have, so the checks below can
        // pass only if the load changed them.
        SaveGame::SetGameID("");
        CurrentGameType::set(GameType::HISTORY);
        const fs::path file = savesFolder() / (id + ".ksv");
        // Written through the manager, so the file has a matching check and the version alone
        // decides the refused cases.
        ASSERT_TRUE(files().Write(file, saveRowText(id, c.scene, "pro_mode", c.version) + kEst));
        engine::LogCapture log;
        SaveGame::LoadSlotFilename(file.string());
        EXPECT_TRUE(
            log.contains(LogLevel::Info, "TEST ---> LoadSlotFilename LoadAndClean callback"));
        EXPECT_EQ(SceneLoader::LoadingScene(), c.entered);
        // The load callback is logged in these cases too, so the refusal comes after the text was
        // read. It must still leave no game id behind.
        if (c.entered == SceneType::NONE) {
            // The loading screen closes over some frames, so they are run before it is expected to
            // be gone.
            support::letTheLoadingScreenFade();
            EXPECT_FALSE(ui::Loading::IsOpen());
            EXPECT_EQ(SaveGame::GameID(), "");
        } else {
            EXPECT_EQ(SaveGame::GameID(), id);
            EXPECT_EQ(CurrentGameType::get(), GameType::PRO_MODE);
        }
    }
}

TEST_F(SaveGameTest, LoadingAGameWithoutASaveRowStaysInTheMenu) {
    // An empty path and a file that does not exist end the same way: the load runs, no save row is
    // found and the menu stays.
    for (const std::string& path : {std::string(), (savesFolder() / "missing.ksv").string()}) {
        SCOPED_TRACE(path);
        engine::LogCapture log;
        SaveGame::LoadSlotFilename(path);
        EXPECT_TRUE(log.contains(LogLevel::Error, "NO SAVE GAME DATA"));
        support::letTheLoadingScreenFade();
        EXPECT_FALSE(ui::Loading::IsOpen());
        EXPECT_EQ(SceneLoader::LoadingScene(), SceneType::NONE);
    }
    engine::LogCapture log;
    // A path outside the folder is refused earlier than that, so the load callback is not reached.
    SaveGame::LoadSlotFilename((dir_ / "outside.ksv").string());
    EXPECT_TRUE(log.containsPart("is not in the saves folder"));
    EXPECT_FALSE(log.containsPart("LoadAndClean callback"));
}

TEST_F(SaveGameTest, SlotThatCannotBeReadIsKeptAndNoNewGameTakesItsPlace) {
    ASSERT_TRUE(SaveGame::Save("Playing"));
    const std::string playing = SaveGame::GameID();
    // The shipped text has 0 here. The value 5 marks the game in memory, so replacing it with a
    // new game would show.
    GameMode_DataManager::GetPlayerHistorySheet("EndGameCheckpoint")->Value = 5;
    // A folder where the save should be: unreadable even for root, unlike file modes.
    const fs::path slot = savesFolder() / "unreadable.ksv";
    fs::create_directories(slot);
    engine::LogCapture log;
    SaveGame::LoadSlotFilename(slot.string());
    EXPECT_TRUE(log.containsPart("Save file \"" + slot.string() + "\" cannot be read"));
    EXPECT_FALSE(log.containsPart("LoadAndClean callback"));
    EXPECT_TRUE(fs::is_directory(slot));
    // A save that cannot be read is not known to be damaged, so it must not be renamed or moved
    // aside.
    EXPECT_FALSE(fs::exists(slot.string() + ".damaged"));
    support::letTheLoadingScreenFade();
    EXPECT_FALSE(ui::Loading::IsOpen());
    EXPECT_EQ(SceneLoader::LoadingScene(), SceneType::NONE);
    // The game in memory is the one played, not a new game.
    EXPECT_EQ(SaveGame::GameID(), playing);
    EXPECT_EQ(GameMode_DataManager::GetPlayerHistorySheet("EndGameCheckpoint")->Value, 5);
}

// The alert screen, noting what it is asked to tell.
struct RefusalAlert {
    std::string title, text, accept, cancel;
    std::function<void()> onAccept;  // none for a plain alert
};
// Puts both kinds of refusal into one list. A plain alert has empty button texts and no function,
// so a test can tell an offer by whether onAccept is set.
class RecordedRefusals : public LoadRefusedAlertPort {
  public:
    explicit RecordedRefusals(std::vector<RefusalAlert>& alerts) : alerts_(alerts) {}
    void showLoadRefused(const std::string& title, const std::string& text) override {
        alerts_.push_back({title, text, "", "", nullptr});
    }
    void offerBackup(const std::string& title, const std::string& text, const std::string& accept,
                     const std::string& cancel, std::function<void()> onAccept) override {
        alerts_.push_back({title, text, accept, cancel, std::move(onAccept)});
    }

  private:
    std::vector<RefusalAlert>& alerts_;
};

// Changes one bit and keeps the size, leaving the check file alone, so the two no longer match. In
// a 300-byte file it is byte 100 that changes, an "a" becoming an "e". A second flip of the same
// file would undo the first. The file must be readable and not empty.
void flipAByte(const fs::path& file) {
    std::string bytes = engine::readFile(file).value();
    bytes[bytes.size() / 3] ^= 0x04;
    writeFile(file, bytes);
}

// Each reason for a refusal has its own text, and the file must come through with the same bytes,
// so that the player loses nothing by trying. No auto-save exists here, so none of the alerts
// offers a backup.
TEST_F(SaveGameTest, ASlotThatCannotBeLoadedStaysListedAndThePlayerIsToldWhy) {
    struct Case {
        const char* name;
        // The file is made inside the loop, just before it is loaded, so that a file of one case
        // cannot disturb an earlier one.
        std::function<fs::path()> make;
        const char* textKey;
    };
    const std::string old = "0123456789abcdef0123456789abcdef";
    const std::vector<Case> cases = {
        {"a byte changed on disk",
         [&] {
             const fs::path file = savesFolder() / "flipped.ksv";
             // Written with its check first and changed afterwards; the mismatch is what shows the
             // damage.
             EXPECT_TRUE(files().Write(file, saveRowText("flipped", "HOME", "CEO_MODE", "0.1.0")));
             flipAByte(file);
             return file;
         },
         SaveGame::kDamagedSaveKey},
        {"no game in it",
         [&] {
             writeFile(savesFolder() / "words.ksv", "just some words");
             return savesFolder() / "words.ksv";
         },
         SaveGame::kDamagedSaveKey},
        {"a folder in its place",
         [&] {
             fs::create_directories(savesFolder() / "folder.ksv");
             return savesFolder() / "folder.ksv";
         },
         SaveGame::kUnreadableSaveKey},
        {"an older version's save",
         [&] {
             const fs::path file = savesFolder() / (old + ".ksv");
             EXPECT_TRUE(files().Write(file, saveRowText(old, "HOME", "CEO_MODE", "0.0.1")));
             return file;
         },
         SaveGame::kOldSaveKey},
        {"outside the saves folder",
         [&] {
             writeFile(dir_ / "outside.ksv", "x");
             return dir_ / "outside.ksv";
         },
         SaveGame::kUnreadableSaveKey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneLoader::resetForTesting();
        std::vector<RefusalAlert> alerts;
        standIn<LoadRefusedAlertPort>(std::make_shared<RecordedRefusals>(alerts));
        const fs::path file = c.make();
        // A folder gives no bytes here, so in that case the later comparison is between two failed
        // reads, and the check that the path exists carries the weight.
        const auto before = engine::readFile(file);
        SaveGame::LoadSlotFilename(file.string());
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].title, SaveGame::kLoadRefusedTitleKey);
        EXPECT_EQ(alerts[0].text, c.textKey);
        EXPECT_FALSE(alerts[0].onAccept);
        EXPECT_EQ(SceneLoader::LoadingScene(), SceneType::NONE);
        support::letTheLoadingScreenFade();
        EXPECT_FALSE(ui::Loading::IsOpen());
        EXPECT_EQ(engine::readFile(file), before);
        EXPECT_TRUE(fs::exists(file));
        // The list holds save files in the saves folder, so the folder and the outside file are
        // not looked for in it.
        if (file.parent_path() == savesFolder() && !fs::is_directory(file)) {
            std::vector<SaveGameSlotData> list = SaveGame::GetAllSavedGames();
            EXPECT_TRUE(std::any_of(list.begin(), list.end(), [&](const SaveGameSlotData& slot) {
                return slot.filename == file.string();
            }));
        }
    }
}

// A damaged slot may be replaced by an auto-save only if that belongs to the same game and is
// itself undamaged. The backup is loaded when the player accepts, and the damaged file stays as it
// is.
TEST_F(SaveGameTest, ADamagedSlotOffersTheAutoSaveOfItsOwnGame) {
    // Another game's auto-save first: it is no backup of this one.
    CurrentGameType::set(GameType::CEO_MODE);
    ASSERT_TRUE(SaveGame::AutoSave());
    // Parts the running game from the auto-save just made, so the save below starts a game with
    // another id.
    DAO::Save_Game_Data->Delete(SaveGame::FindSaveGameData());
    SaveGame::SetGameID("");
    CurrentGameType::set(GameType::PRO_MODE);
    ASSERT_TRUE(SaveGame::Save("Mine"));
    // The file is named by the row's Path, which stays the same even when a rename changes the id.
    const std::string key = SaveGame::FindSaveGameData()->Path.str();
    const std::string id = SaveGame::GameID();
    const fs::path slot = savesFolder() / (key + ".ksv");
    const fs::path autoSave = files().GetAutoSaveDataPath(GameType::PRO_MODE);

    struct Case {
        const char* name;
        bool autoSaved;
        bool autoSaveDamaged;
        bool offered;
    };
    // The cases build on each other in this order. The first finds only the other game's
    // auto-save, the second adds one of this game, and the third writes that one again and damages
    // it.
    for (const Case& c : {Case{"no auto-save of the game", false, false, false},
                          Case{"its auto-save", true, false, true},
                          Case{"its auto-save damaged too", true, true, false}}) {
        SCOPED_TRACE(c.name);
        if (c.autoSaved) {
            ASSERT_TRUE(SaveGame::AutoSave());
        }
        if (c.autoSaveDamaged) flipAByte(autoSave);
        // Writes the slot anew before it is damaged. Without this, the flip in the second case
        // would undo the one from the first and the file would be whole again.
        ASSERT_TRUE(SaveGame::Save("Mine"));
        flipAByte(slot);
        const auto damaged = engine::readFile(slot);
        SceneLoader::resetForTesting();
        std::vector<RefusalAlert> alerts;
        standIn<LoadRefusedAlertPort>(std::make_shared<RecordedRefusals>(alerts));
        SaveGame::LoadSlotFilename(slot.string());
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].title, SaveGame::kLoadRefusedTitleKey);
        EXPECT_EQ(static_cast<bool>(alerts[0].onAccept), c.offered);
        if (!c.offered) {
            EXPECT_EQ(alerts[0].text, SaveGame::kDamagedSaveKey);
            continue;
        }
        EXPECT_EQ(alerts[0].text, SaveGame::kBackupOfferKey);
        EXPECT_EQ(alerts[0].accept, "_ui_error_save_load_backup");
        EXPECT_EQ(alerts[0].cancel, "_ui_cancel");
        engine::LogCapture log;
        // Plays the player's consent. Only from here on is the auto-save read, and the game id
        // becomes that of the damaged slot's game.
        alerts[0].onAccept();
        EXPECT_TRUE(log.contains(LogLevel::Info, "TEST ---> LoadGame path " + autoSave.string()));
        EXPECT_NE(SceneLoader::LoadingScene(), SceneType::NONE);
        EXPECT_EQ(SaveGame::GameID(), id);
        EXPECT_EQ(engine::readFile(slot), damaged);
    }
}

// If the check itself is damaged, a mismatch does not prove that the save is bad. The player is
// asked instead of refused, and the same file loads on consent.
TEST_F(SaveGameTest, ASaveWhoseCheckIsDamagedIsOfferedAndLoadsWhenThePlayerAsks) {
    ASSERT_TRUE(SaveGame::Save("Mine"));
    const std::string id = SaveGame::GameID();
    const fs::path slot = savesFolder() / (SaveGame::FindSaveGameData()->Path.str() + ".ksv");
    flipAByte(SaveCheck::pathOf(slot.string()));
    // Read after the damage, so the last comparison shows that loading does not quietly write a
    // new check.
    const auto check = engine::readFile(SaveCheck::pathOf(slot.string()));
    SceneLoader::resetForTesting();
    std::vector<RefusalAlert> alerts;
    standIn<LoadRefusedAlertPort>(std::make_shared<RecordedRefusals>(alerts));
    SaveGame::LoadSlotFilename(slot.string());
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, SaveGame::kCheckDamagedKey);
    EXPECT_EQ(alerts[0].accept, SaveGame::kLoadUncheckedKey);
    // Nothing may load before the player has answered.
    EXPECT_EQ(SceneLoader::LoadingScene(), SceneType::NONE);
    ASSERT_TRUE(alerts[0].onAccept);
    alerts[0].onAccept();
    EXPECT_NE(SceneLoader::LoadingScene(), SceneType::NONE);
    EXPECT_EQ(SaveGame::GameID(), id);
    EXPECT_EQ(engine::readFile(SaveCheck::pathOf(slot.string())), check);
}

TEST_F(SaveGameTest, SlotNamesComeBackAsTyped) {
    // The pieces are chosen for escaping in JSON and in the preferences: a backslash followed by
    // "n" must not come back as a line break, nor the other way round. Characters of several bytes
    // are single pieces, so any mix of them is valid UTF-8, which a save name has to be.
    const std::vector<std::string> keys = {
        "a", "n", " ", "\\", "\\n", "\t", "\n", "\"", "{", "\xC3\xB1", "\xF0\x9F\x8E\xAE"};
    // The fixed seed repeats the same names on every run with the same standard library, so a
    // failure can be found again.
    std::mt19937 random(5);
    for (int i = 0; i < 40; ++i) {
        std::string name;
        // At least one piece is taken, because an empty name would be replaced by the player's
        // name.
        const int strokes = std::uniform_int_distribution<int>(1, 10)(random);
        for (int k = 0; k < strokes; ++k)
            name += keys[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(random)];
        SCOPED_TRACE(printable(name));
        ASSERT_TRUE(SaveGame::Save(name));
        // Reads the preferences from disk again, so the name has to survive the written text and
        // not just the memory.
        engine::PlayerPrefs::reload();
        EXPECT_EQ(SaveGame::GetSaveSlotsDictionary()
                      .at(SaveGame::FindSaveGameData()->Path.str())
                      .visualName,
                  name);
    }
}

// A save counts as done only when its slot record is stored too. The direct save can report this
// in its result; the auto-save has already returned true by then, so its failure appears in the
// log.
TEST_F(SaveGameTest, PreferencesNotWrittenIsAFailedSave) {
    ASSERT_TRUE(SaveGame::Save("First"));
    // A folder in the preferences file's place: the file cannot be replaced.
    fs::remove(engine::PlayerPrefs::file());
    fs::create_directories(engine::PlayerPrefs::file());
    engine::LogCapture log;
    EXPECT_FALSE(SaveGame::Save("First"));
    EXPECT_TRUE(SaveGame::AutoSave());
    SaveGame::FinishPendingSaves();
    EXPECT_TRUE(log.containsPart("was saved, but its slot record was not"));
    EXPECT_TRUE(log.containsPart("was written, but its record was not"));
}

TEST_F(SaveGameTest, SaveNameThatIsNotUtf8IsRefusedBeforeAnythingIsWritten) {
    const std::string slotsBefore = engine::PlayerPrefs::GetString("SaveSlotsDictionary");
    engine::LogCapture log;
    // Starts as true, so the check below passes only if the call really returned false.
    bool saved = true;
    // The byte C3 opens a two-byte UTF-8 character, but 28 is a plain "(" and cannot continue it.
    // Such a name could not be written as valid JSON, so it has to be refused before the save file
    // is made.
    EXPECT_NO_THROW(saved = SaveGame::Save("Bad \xC3\x28 name"));
    EXPECT_FALSE(saved);
    EXPECT_TRUE(log.containsPart("is not valid UTF-8; the game was not saved"));
    EXPECT_TRUE(filesIn(savesFolder()).empty());
    EXPECT_EQ(engine::PlayerPrefs::GetString("SaveSlotsDictionary"), slotsBefore);
    // The refusal leaves nothing behind that would stop the next save.
    EXPECT_TRUE(SaveGame::Save("Good name"));
}

TEST_F(SaveGameTest, StaleTemporaryFileIsReplacedNotWrittenThrough) {
    ASSERT_TRUE(SaveGame::Save("Slot"));
    const fs::path save = savesFolder() / (SaveGame::GameID() + ".ksv");
    // A save is written to this name first and then moved into place, so a write that broke off
    // can leave a file here.
    const fs::path temp = save.string() + ".tmp";
    const fs::path victim = dir_ / "elsewhere.txt";
    struct Case {
        const char* name;
        std::function<void()> leave;
    };
    const std::vector<Case> cases = {
        {"a half-written file", [&] { writeFile(temp, "half a sa"); }},
        {"a link to another file", [&] { fs::create_symlink(victim, temp); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each case, so the link has a real file to point to and each case starts
        // from the same text.
        writeFile(victim, "untouched");
        c.leave();
        ASSERT_TRUE(SaveGame::Save("Slot"));
        // symlink_status looks at the link itself. A plain exists would follow it to the victim
        // and so could not tell whether the link is gone.
        EXPECT_FALSE(fs::exists(fs::symlink_status(temp)));
        EXPECT_EQ(engine::readFile(victim), "untouched");
        // The finished save must be the whole current database text, with nothing left over from
        // the stale file.
        EXPECT_EQ(files().Read(save.string()), DAO::getSaveGameData());
    }
}

TEST_F(SaveGameTest, SlotDatesBeyondTheClockAreRefusedAndSortLast) {
    // Both files have to exist, since records without a file are not listed.
    writeFile(savesFolder() / "future.ksv", "###Save_Game_Data\n");
    writeFile(savesFolder() / "recent.ksv", "###Save_Game_Data\n");
    // The clock counts nanoseconds in 64 bits and reaches about 292 years to either side of 1970.
    // The year 9999 would overflow it, so that date is refused and the entry goes behind the one
    // from 2020 instead of ahead of it.
    engine::PlayerPrefs::SetString(
        "SaveSlotsDictionary",
        R"({"future":{"filename":"future","lastModification":"9999-12-31T00:00:00Z"},)"
        R"("recent":{"filename":"recent","lastModification":"2020-01-01T00:00:00Z"}})");
    engine::LogCapture log;
    std::vector<SaveGameSlotData> list = SaveGame::GetAllSavedGames();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(fs::path(list[0].filename).filename(), "recent.ksv");
    EXPECT_EQ(fs::path(list[1].filename).filename(), "future.ksv");
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "Save slot date \"9999-12-31T00:00:00Z\" is outside the years 1677 "
                             "to 2262; refused"));
}

// The copy goes to a separate path under the same file name, and its row names HOME as the scene
// and that path as the end-game slot. The checkpoint on the sheet goes from 0 to 1, and the slot's
// shown name becomes END_GAME.
TEST_F(SaveGameTest, EndGameCopyEntersHomeAndMarksTheSheet) {
    ASSERT_TRUE(SaveGame::Save("Before"));
    const std::string key = SaveGame::GameID();
    ASSERT_TRUE(SaveGame::SaveEndGameCopy());
    EXPECT_EQ(GameMode_DataManager::GetPlayerHistorySheet("EndGameCheckpoint")->Value, 1);
    EXPECT_EQ(SaveGame::GetSaveSlotsDictionary().at(key).visualName, "END_GAME");
    const std::string endGame = files().GetEndGamePath(SaveGame::GameID());
    EXPECT_EQ(fs::path(endGame).filename(), key + ".ksv");
    std::string text = files().Read(endGame);
    EXPECT_NE(text.find("\tHOME\t" + endGame + "\t"), std::string::npos) << text;
}

// Without a checkpoint file the restore must fail without touching the current save, and it must
// not leave the loading screen open.
TEST_F(SaveGameTest, RestoringAMissingCheckpointLeavesTheSave) {
    ASSERT_TRUE(SaveGame::Save(""));
    const fs::path save = savesFolder() / (SaveGame::GameID() + ".ksv");
    const auto before = engine::readFile(save);
    engine::LogCapture log;
    EXPECT_FALSE(SaveGame::RestoreGameOverCheckpoint());
    EXPECT_TRUE(log.containsPart("to restore; the save is left as it is"));
    EXPECT_EQ(engine::readFile(save), before);
    support::letTheLoadingScreenFade();
    EXPECT_FALSE(ui::Loading::IsOpen());
}

TEST_F(SaveGameTest, RestoringACheckpointLoadsItAndEntersHome) {
    ASSERT_TRUE(SaveGame::Save(""));
    const std::string id = SaveGame::GameID();
    // Stands for a checkpoint made earlier in the game; it is written through the manager so that
    // its check matches.
    ASSERT_TRUE(files().Write(files().GetCheckpointGameOverSavePath(id),
                              saveRowText(id, "HOUSE_CEO_3", "CEO_MODE", "0.1.0")));
    ASSERT_TRUE(SaveGame::RestoreGameOverCheckpoint());
    // The row comes from the checkpoint and keeps HOUSE_CEO_3, yet the scene entered is HOME: a
    // restore does not follow the row's scene as a slot load does.
    EXPECT_EQ(SaveGame::FindSaveGameData()->LastLoadedScene.str(), "HOUSE_CEO_3");
    EXPECT_EQ(SceneLoader::LoadingScene(), SceneType::HOME);
}

TEST_F(SaveGameTest, NewGameForgetsTheDatabaseAndTheCurrentGame) {
    ASSERT_TRUE(SaveGame::Save(""));
    // This object marks the database as loaded. A new game has to remove it, or the next game mode
    // would go on with the old game's data.
    ASSERT_TRUE(engine::GameObject::find(SaveGame::kPersistorName));
    SaveGame::CreateNewGame(GameType::PRO_MODE);
    EXPECT_TRUE(SaveGame::GameID().empty());
    EXPECT_FALSE(SaveGame::IsDatabaseLoaded());
    EXPECT_FALSE(engine::GameObject::find(SaveGame::kPersistorName));
    EXPECT_EQ(CurrentGameType::get(), GameType::PRO_MODE);
    EXPECT_EQ(SceneLoader::LoadingScene(), SceneType::CEO_CUSTOMIZE_MENU);
    EXPECT_TRUE(ui::Loading::IsOpen());
}

// The screen manager is not built yet, so no game mode has one and saving is refused before
// the screens and the club mode are asked.
TEST_F(SaveGameTest, CanSaveGame) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The third case changes nothing, which shows that a game with no screen manager is refused
    // even when the other conditions are met.
    const std::vector<Case> cases = {
        {"save button off", [] { SaveGame::SaveButtonAvailable = false; }},
        {"prompter", [] { SaveGame::IsPrompterActive = true; }},
        {"no screen manager", [] {}},
        {"no game mode", [] { GameMode_Base::resetForTesting(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the flags set by the previous case, so that each case fails for its own reason.
        SaveGame::ResetSceneLoad();
        c.change();
        engine::LogCapture log;
        EXPECT_FALSE(SaveGame::CanSaveGame(true));
        EXPECT_FALSE(log.containsPart("NOT BUILT"));
    }
    // The flags are static and outlive the test, so they are put back for the tests that follow.
    SaveGame::ResetSceneLoad();
}

// The loaded database belongs to the session and not to a scene. Both objects must survive a scene
// change that removes the game mode.
TEST_F(SaveGameTest, MarkerAndManagerSurviveASingleSceneLoad) {
    ISaveDataManager* manager = SaveDataManager::Instance();
    ASSERT_TRUE(SaveGame::IsDatabaseLoaded());
    rt().registerScene("Empty", [](engine::Scene&) {});
    rt().loadScene("Empty");
    // Gives the scene change frames in which to finish, so that the old objects are gone before
    // they are looked for.
    rt().runFrames(2);
    EXPECT_FALSE(GM::Get());
    EXPECT_TRUE(SaveGame::IsDatabaseLoaded());
    EXPECT_TRUE(engine::GameObject::find(SaveGame::kPersistorName));
    EXPECT_TRUE(engine::GameObject::find(SaveDataManager::kObjectName));
    EXPECT_EQ(SaveDataManager::Instance(), manager);

    // A later game mode reuses the database without reading again.
    engine::LogCapture log;
    bool called = false;
    // The database is already there, so the callback runs before Load returns and no file is read.
    SaveGame::Load([&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_FALSE(log.containsPart("TEST ---> LoadGame path"));
}

TEST(SaveGameHub, LoadAndCleanReachesTheManagerFromStartUp) {
    engine::LogCapture log;
    bool loaded = false;
    // There is no fixture here and thus no running game: the call has to reach the save manager by
    // itself, with an empty path.
    DAO::loadAndClean("", [&] { loaded = true; });
    EXPECT_TRUE(loaded);
    EXPECT_FALSE(log.containsPart("NOT BUILT"));
    // Without the fixture, the test clears what it brought up itself: the objects first, then the
    // static state of the save code and the database.
    engine::Runtime::reset();
    SaveGame::resetForTesting();
    SaveDataManager::resetForTesting();
    DAO::reset();
}

// A slot load takes the save's own row as the game's: the shipped new game must bring none.
TEST(SaveGameContent, NewGameTextHoldsNoSaveRow) {
    // An empty root means the game's ordinary resources, not the small texts written by the
    // fixture.
    engine::Resources::setRoot({});
    DAO::createEmpty();
    const std::string text = DAO::getDefaultDinData();
    // An empty text, or a table that was never loaded, would also show no rows. This check and the
    // one on the table rule that out.
    ASSERT_FALSE(text.empty());
    DAO::loadDinData(text);
    ASSERT_TRUE(DAO::Save_Game_Data.holdsTable());
    EXPECT_TRUE(DAO::Save_Game_Data->fill()->empty());
    DAO::reset();
}

// ---- Records and versions ----

TEST(SaveSlotJson, RecordIsCompactInMemberOrderAndReadsBack) {
    SaveGameSlotData slot;
    slot.visualName = "Año 1";
    slot.filename = "abc";
    slot.pawnName = "Alex";
    slot.gameType = GameType::PRO_MODE;
    slot.isAutoSave = true;
    slot.gameTime = 12.5f;
    // The 250000 microseconds are written as ".25", without trailing zeros. The offset depends on
    // the time zone of the machine, so the pattern accepts any, and the exact comparison after
    // reading back proves that the moment is the same.
    slot.lastModification = system_clock::time_point(std::chrono::seconds(1798372800)) +
                            std::chrono::microseconds(250000);
    std::string text = SlotJson::write(slot);
    EXPECT_TRUE(std::regex_match(
        text,
        std::regex(R"(\{"visualName":"Año 1","filename":"abc","saveData":null,)"
                   R"("lastModification":"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.25[+-]\d\d:\d\d",)"
                   R"("pawnName":"Alex","gameType":5,"currentStepLiteral":"","isAutoSave":true,)"
                   R"("gameTime":12.5\})")))
        << text;
    auto back = SlotJson::readSlot(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->lastModification, slot.lastModification);
    EXPECT_EQ(back->gameType, GameType::PRO_MODE);
    EXPECT_TRUE(back->isAutoSave);
    EXPECT_EQ(back->visualName, "Año 1");
    EXPECT_EQ(back->gameTime, 12.5f);
}

// A record written before the game's clock was kept, or with a clock that is no game's, has no
// game time: the title tells it by the file's time.
TEST(SaveSlotJson, AGameTimeThatIsNoGamesReadsAsUnknown) {
    // The four cases are no entry at all, a text instead of a number, a negative time, and a
    // number far beyond what a float can hold.
    for (const char* time :
         {"", R"(,"gameTime":"3")", R"(,"gameTime":-2)", R"(,"gameTime":1e300)"}) {
        SCOPED_TRACE(time);
        auto back = SlotJson::readSlot(std::string(R"({"pawnName":"Alex")") + time + "}");
        ASSERT_TRUE(back);
        // Real game times start at 0, so any negative value stands for an unknown one. The rest of
        // the record is still read.
        EXPECT_LT(back->gameTime, 0);
    }
}

TEST(SaveSlotJson, TimesWithOffsetsAndFractions) {
    using namespace std::chrono;
    const auto base = system_clock::time_point(seconds(1798358400));  // 2026-12-27T08:00:00Z
    struct Case {
        const char* text;
        std::optional<system_clock::time_point> expected;
    };
    // An offset is taken off to reach UTC: 10:00 at +02:00 and 05:30 at -02:30 are both 08:00. The
    // seven digits .1234567 are 123456700 nanoseconds, cut to the clock's own tick. A blank
    // instead of the "T" is refused, and so are dates the clock cannot hold.
    const Case cases[] = {
        {"2026-12-27T10:00:00.1234567+02:00",
         base + duration_cast<system_clock::duration>(nanoseconds(123456700))},
        {"2026-12-27T05:30:00-02:30", base},
        {"2026-12-27T08:00:00Z", base},
        {"2026-12-27 08:00:00", std::nullopt},
        {"", std::nullopt},
        {"1700-01-01T00:00:00Z", system_clock::time_point(seconds(-8520336000))},
        {"1600-01-01T00:00:00Z", std::nullopt},
        {"2300-01-01T00:00:00Z", std::nullopt},
        // Inside the border years but beyond the clock's nanosecond range.
        {"1677-01-01T00:00:00Z", std::nullopt},
        {"2262-12-31T00:00:00Z", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SlotJson::parseTime(c.text), c.expected);
    }
    // The written form may carry a local offset, so the moment is compared and not the text.
    EXPECT_EQ(SlotJson::parseTime(SlotJson::formatTime(base)), base);
}

// The parts are compared as numbers, so 0.0.10 is above 0.0.2 although it sorts before it as text.
// Missing parts count as 0, which makes 0.1 equal to 0.1.0.
TEST(SaveGameVersions, CompareAsDottedNumbers) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // A text that is no version ranks below every real one, and two of them are equal, as with "x"
    // and "y". This covers the empty text, an empty part as in "1..2", and a part too large for a
    // 32-bit number. A save with such a version is thus treated as too old.
    const Case cases[] = {
        {"0.0.2", "0.0.2", 0}, {"0.0.10", "0.0.2", 1}, {"0.0.1", "0.0.2", -1},
        {"1", "0.0.2", 1},     {"0.1", "0.1.0", 0},    {"beta", "0.0.2", -1},
        {"", "0.0.2", -1},     {"1..2", "0.0.1", -1},  {"9999999999.1", "0.0.2", -1},
        {"x", "y", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(SaveGame::CompareVersions(c.a, c.b), c.expected);
    }
}

}  // namespace
}  // namespace DB
