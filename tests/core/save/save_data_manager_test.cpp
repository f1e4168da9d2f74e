/*
 * Drives the save manager against real files in a temporary folder and checks both what reaches
 * the disk and what reaches the in-memory tables. A save is table text that Write encodes and
 * stores with a digest file beside it; LoadGame verifies that digest, decodes the text and
 * replaces the tables, or refuses and leaves files and tables alone. The tables are shared by the
 * whole process, so tests that look for leftovers first plant a row of their own. A replaceable
 * file writer and captured logs let the tests provoke disk failures and see how they are reported.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/save/current_game.h"
#include "core/save/disk_full_alert_port.h"
#include "core/save/save_data_manager.h"
#include "data/characters/character_bio.h"
#include "data/hub/dao.h"
#include "data/store/challenges.h"
#include "data/store/enc_dec.h"
#include "data/store/save_file_format.h"
#include "data/store/save_game_data.h"
#include "data/store/save_paths.h"
#include "data/store/typed_text.h"
#include "engine/core/background_files.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/resources.h"
#include "engine/ui/input_field.h"
#include "support/stand_in.h"

using core::CurrentGameType;
using core::GameType;

namespace DB {
namespace {

namespace fs = std::filesystem;
using engine::LogLevel;

// Table text: a ### line names the table, the next line holds the column names, then come the
// rows, with a tab after each cell and a blank line at the end. This table comes from the
// resources and not from saves, so its row is expected after a load whatever the save holds.
const std::string kEst = "###List_Challenges_Marvek\nid\tcount\t\nACH_WELCOME\t1\t\n\n";
// The new-game text. Its new_game row tells the tests which source was loaded: it is there after a
// load without a save file and gone after a load of kSaved.
const std::string kDin =
    "###Save_Game_Data\nid\tPath\t\nnew_game\tDEFAULT_GAME\t\n\n"
    "###player_history_sheet\nid\tValue\t\ndefault_key\t7\t\n\n";
// A game as a save holds it: accents, CJK and a letter outside the BMP in a string cell.
const std::string kSaved =
    "###Save_Game_Data\nid\tPath\tLastLoadedScene\t\n"
    "0123456789abcdef0123456789abcdef\tsaved_key\tPeñaflor 東京 \xF0\x9F\x8E\xAE\t\n\n";

// Writes past the manager, so no digest file appears beside the save; tests use this for old,
// damaged or foreign files. The stream is a temporary, closed at the end of its statement, so the
// bytes can be read back as soon as this returns.
void writeFile(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// The marker keeps a file that does not exist apart from one that is empty, which gives "".
std::string slurp(const fs::path& p) {
    return engine::readFile(p).value_or("<missing>");
}

// Tells which game is in memory: "<no row>" means the table has no such id, so a test can show
// that a load replaced the rows or left them alone.
std::string savedPathOf(const std::string& id) {
    auto row = DAO::Save_Game_Data->getByid(DbString(id));
    return row ? row->Path.str() : std::string("<no row>");
}

// A fresh user root and game database resources for every test.
class SaveStorage : public ::testing::Test {
  protected:
    void SetUp() override {
        static int counter = 0;
        previousRoot_ = engine::Paths::root();
        // The process id keeps test programs running side by side apart, and the counter separates
        // the tests within one process, so no test sees the files of another.
        dir_ = fs::temp_directory_path() /
               ("vantaro-save-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::remove_all(dir_);
        engine::Paths::setRoot(dir_ / "user");
        engine::Resources::setRoot(dir_ / "res");
        // Small tables in place of the shipped ones, so that the expected rows are known exactly.
        writeFile(dir_ / "res/db/datos_est.txt", kEst);
        writeFile(dir_ / "res/db/datos_din.txt", kDin);
        // The documents folder has to exist beforehand: without it the manager puts its save root
        // under the persistent data folder, and the paths built by saveRoot() would not match.
        fs::create_directories(engine::Paths::documents());
    }
    void TearDown() override {
        // The roots are global, so they are put back for whatever test runs next. An unset
        // previous root becomes an empty path.
        engine::Paths::setRoot(previousRoot_.value_or(fs::path()));
        engine::Resources::setRoot({});
        std::error_code ec;
        // The error code form does not throw, so a file that cannot be removed does not end the
        // test run.
        fs::remove_all(dir_, ec);
    }
    // Spells the expected root out from the documents folder instead of asking the manager, so
    // that a wrong root shows up as a difference.
    std::string saveRoot() const {
        return (engine::Paths::documents() / "Zanth" / "Vantaro").string();
    }

    SaveDataManagerStandalone manager_;
    fs::path dir_;
    std::optional<fs::path> previousRoot_;
};

// ---- Folders and paths ----

TEST_F(SaveStorage, FolderLayoutUnderTheDocumentsFolder) {
    EXPECT_EQ(manager_.GetSaveDataPath(), saveRoot() + "/Saves");
    EXPECT_EQ(manager_.GetAutoSaveDataPath(GameType::PRO_MODE),
              saveRoot() + "/Saves/AutoSave/auto_PRO_MODE.ksv");
    EXPECT_EQ(manager_.GetAutoSaveDataPath(GameType::CEO_MODE),
              saveRoot() + "/Saves/AutoSave/auto_CEO_MODE.ksv");
    EXPECT_EQ(manager_.GetModsPath(), saveRoot() + "/Mods");
    // These folders exist although the test never made them: asking for the paths has created
    // them.
    EXPECT_TRUE(fs::is_directory(saveRoot() + "/Mods/locales"));
    EXPECT_TRUE(fs::is_directory(saveRoot() + "/Saves/AutoSave"));
    EXPECT_EQ(manager_.GetPrefabNPCsPath(),
              (engine::Paths::applicationData() / "StreamingAssets/defaultNPCs").string());
    EXPECT_TRUE(fs::is_directory(manager_.GetPrefabNPCsPath()));
    // Finding out whether the folder can be written must leave no probe file in the player's
    // documents.
    EXPECT_FALSE(fs::exists(engine::Paths::documents() / ".vantaro_write_test"));
}

TEST_F(SaveStorage, GameFilesAreNamedByTheSaveRowsPath) {
    // An empty id gives an empty path, not a file called ".ksv".
    EXPECT_EQ(manager_.GetSaveDataPath(""), "");
    EXPECT_EQ(manager_.GetCheckpointGameOverSavePath(""), "");
    EXPECT_EQ(manager_.GetEndGamePath(""), "");
    // No row yet: a new game's key is its id.
    EXPECT_EQ(manager_.GetSaveDataPath("abc"), saveRoot() + "/Saves/abc.ksv");

    DAO::createEmpty();
    // The row sends id "new_id" to key "first_id", so all three kinds of file are named
    // first_id.ksv. A game whose id changes keeps its files as long as its Path stays the same.
    DAO::loadDinData("###Save_Game_Data\nid\tPath\t\nnew_id\tfirst_id\t\n");
    EXPECT_EQ(manager_.GetSaveDataPath("new_id"), saveRoot() + "/Saves/first_id.ksv");
    EXPECT_EQ(manager_.GetCheckpointGameOverSavePath("new_id"),
              saveRoot() + "/Saves/Checkpoint/first_id.ksv");
    EXPECT_EQ(manager_.GetEndGamePath("new_id"), saveRoot() + "/Saves/EndGame/first_id.ksv");
    EXPECT_TRUE(fs::is_directory(saveRoot() + "/Saves/EndGame"));
}

TEST_F(SaveStorage, IdsAndKeysThatAreNotPlainFileNamesAreRefused) {
    // Ids become file names, so separators, dot names and control characters are refused. "a..b"
    // is refused as well, although it names no other folder: two dots in a row are enough.
    for (std::string bad : {"../evil", "a/b", "a\\b", "..", ".", "x\x01y", "ok\n", "a..b"}) {
        engine::LogCapture cap;
        EXPECT_EQ(manager_.GetSaveDataPath(bad), "") << bad;
        EXPECT_EQ(manager_.GetEndGamePath(bad), "") << bad;
        // One error for each of the two getters called above.
        EXPECT_EQ(cap.count(LogLevel::Error), 2u) << bad;
        EXPECT_TRUE(cap.containsPart("Refused game id")) << bad;
    }
    DAO::createEmpty();
    // Here the id is a plain name and the key in its row is not. The key comes from save data, so
    // it is checked separately from the id.
    DAO::loadDinData("###Save_Game_Data\nid\tPath\t\ngood\t../../outside\t\n");
    engine::LogCapture cap;
    EXPECT_EQ(manager_.GetSaveDataPath("good"), "");
    EXPECT_TRUE(cap.containsPart("Refused save file key \"../../outside\""));
    // Nothing was written anywhere for the refused key.
    EXPECT_FALSE(manager_.Write(manager_.GetSaveDataPath("good"), kSaved));
}

TEST_F(SaveStorage, SaveRootMovesUnderPersistentDataWhenDocumentsIsNotWritable) {
    // A plain file in place of the folder: the path exists, but nothing can be created below it.
    // This also works when the tests run as root, where taking away write permission would not.
    fs::remove_all(engine::Paths::documents());
    writeFile(engine::Paths::documents(), "a file where the folder should be");
    engine::LogCapture cap;
    const std::string root = (engine::Paths::persistentData() / "Zanth" / "Vantaro").string();
    EXPECT_EQ(manager_.GetPersistentDataPath(), root);
    // The fallback is worth one warning that names the folder which could not be used.
    EXPECT_EQ(cap.count(LogLevel::Warning), 1u);
    EXPECT_TRUE(cap.containsPart(engine::Paths::documents().string()));
    EXPECT_EQ(manager_.GetAutoSaveDataPath(GameType::PRO_MODE),
              root + "/Saves/AutoSave/auto_PRO_MODE.ksv");
    EXPECT_TRUE(fs::is_directory(root + "/Saves/AutoSave"));
}

TEST_F(SaveStorage, ADocumentsFolderThatDoesNotExistYetMovesTheSaveRootQuietly) {
    // A folder that was never there is an ordinary case and not a fault, so the same fallback
    // happens without a log line, and the manager must not create the folder itself.
    fs::remove_all(engine::Paths::documents());
    engine::LogCapture cap;
    const std::string root = (engine::Paths::persistentData() / "Zanth" / "Vantaro").string();
    EXPECT_EQ(manager_.GetSaveDataPath(), root + "/Saves");
    EXPECT_EQ(manager_.GetPersistentDataPath(), root);
    EXPECT_EQ(cap.lines().size(), 0u);
    EXPECT_FALSE(fs::exists(engine::Paths::documents()));
}

TEST_F(SaveStorage, ValidFilenameDropsForbiddenCharacters) {
    EXPECT_EQ(manager_.GetValidFilename("Zanth"), "Zanth");
    // Path separators, wildcards, quotes and the control character vanish without a replacement,
    // which leaves the letters a to k joined together.
    EXPECT_EQ(manager_.GetValidFilename("a/b\\c:d*e?f\"g<h>i|j\x01k"), "abcdefghijk");
}

// ---- Write and Read ----

TEST_F(SaveStorage, WriteThenReadGivesTheSameText) {
    const std::string path = manager_.GetSaveDataPath("game1");
    ASSERT_TRUE(manager_.Write(path, kSaved));
    std::string bytes = slurp(path);
    EXPECT_EQ(bytes, SaveFileFormat::encode(kSaved));
    // Table names cannot be found in the stored bytes, so the file is not plain table text.
    EXPECT_EQ(bytes.find("Save_Game_Data"), std::string::npos);
    engine::LogCapture cap;
    EXPECT_EQ(manager_.Read(path), kSaved);
    EXPECT_TRUE(cap.lines().empty());
    // Writing again replaces the file and leaves no temporary file behind: the save and its check.
    ASSERT_TRUE(manager_.Write(path, kDin));
    EXPECT_EQ(manager_.Read(path), kDin);
    // The count takes in whatever lies in the Saves folder. A temporary file left over from the
    // second write would make it 3.
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(path).parent_path()),
                            fs::directory_iterator()),
              2);
}

TEST_F(SaveStorage, ReadOfAMissingFileLogsAndGivesNoText) {
    engine::LogCapture cap;
    // An empty string is the failure value, so the logged error is what tells the caller's side
    // that the file was not there.
    EXPECT_EQ(manager_.Read((dir_ / "nothing.ksv").string()), "");
    EXPECT_EQ(cap.count(LogLevel::Error), 1u);
}

// One way for a write to fail. screenManager decides whether an alert recorder is installed, and
// alertShown is the expected result: true just when the disk is full and there is a screen to show
// it.
struct WriteFailureCase {
    const char* name;
    bool diskFull;
    bool screenManager;
    bool alertShown;
};

// The alert screen, noting each alert it is asked to show.
class RecordedAlerts : public DB::DiskFullAlertPort {
  public:
    explicit RecordedAlerts(std::vector<std::pair<std::string, std::string>>& alerts)
        : alerts_(alerts) {}
    void showDiskFullAlert(const std::string& titleKey, const std::string& textKey) override {
        alerts_.emplace_back(titleKey, textKey);
    }

  private:
    // Held by reference so that the test can read the list after the manager has used the port;
    // the vector must outlive the calls made through it.
    std::vector<std::pair<std::string, std::string>>& alerts_;
};

TEST_F(SaveStorage, FailedWritesAreLoggedAndReportedWithTheDiskFullAlert) {
    // The game's own alert screen answers first; the later cases stand in for it.
    const std::vector<WriteFailureCase> cases = {
        {"disk full without a screen manager", true, false, false},
        {"disk full with a screen manager", true, true, true},
        {"other I/O error", false, true, false},
    };
    const std::string path = manager_.GetSaveDataPath("game1");
    // A good save goes in first with the normal writer, so that each failed write below has
    // something it could destroy.
    ASSERT_TRUE(manager_.Write(path, kSaved));
    for (const auto& c : cases) {
        std::vector<std::pair<std::string, std::string>> alerts;
        // Without a screen manager the game's own alert screen shows nothing.
        if (c.screenManager)
            standIn<DB::DiskFullAlertPort>(std::make_shared<RecordedAlerts>(alerts));
        // Takes the place of the real disk writer and fails at once without touching a file. The
        // disk-full flag, not the message text, is what separates the first two cases from the
        // third.
        manager_.setFileWriter([&](const fs::path&, std::string_view) {
            return engine::WriteResult{false, c.diskFull,
                                       c.diskFull ? "No space left on device" : "I/O error"};
        });
        engine::LogCapture cap;
        // Starts as true so that a Write which threw before returning could not pass the check
        // below.
        bool written = true;
        EXPECT_NO_THROW(written = manager_.Write(path, kDin)) << c.name;
        EXPECT_FALSE(written) << c.name;
        EXPECT_TRUE(cap.containsPart(c.diskFull ? "No space left on device" : "I/O error"))
            << c.name;
        EXPECT_GE(cap.count(LogLevel::Error), 1u) << c.name;
        // An ASSERT, because alerts[0] is read further down and must exist.
        ASSERT_EQ(alerts.size(), c.alertShown ? 1u : 0u) << c.name;
        if (!c.screenManager) {
            EXPECT_TRUE(cap.contains(LogLevel::Warning,
                                     "No screen manager for the alert _ui_error_disk_full_title"));
        }
        if (c.alertShown) {
            EXPECT_EQ(alerts[0].first, "_ui_error_disk_full_title");
            EXPECT_EQ(alerts[0].second, "_ui_error_disk_full_desc");
        }
        EXPECT_EQ(manager_.Read(path), kSaved) << c.name;  // the old save is whole
    }
}

TEST_F(SaveStorage, WriteIntoAMissingFolderFails) {
    engine::LogCapture cap;
    // Write does not create parent folders. The paths handed out by the getters work because their
    // folders have been made already.
    EXPECT_FALSE(manager_.Write((dir_ / "no/such/folder/x.ksv").string(), kSaved));
    EXPECT_EQ(cap.count(LogLevel::Error), 1u);
}

// ---- Loading a game ----

struct FileKind {
    const char* name;
    std::string bytes;
};

// Loading recognises the format from the bytes themselves, since the file name is the same for all
// four kinds. None of them has a digest file, so this also shows that a save without one is
// accepted.
TEST_F(SaveStorage, EveryKindOfSaveFileLoads) {
    const std::vector<FileKind> kinds = {
        {"full format", SaveFileFormat::encode(kSaved)},
        {"LZF of plain text", SaveFileFormat::lzfCompress(kSaved)},
        {"Base64 cipher text", EncDec::Encrypt(kSaved)},
        {"plain text", kSaved},
    };
    for (const auto& k : kinds) {
        const fs::path file = dir_ / "kinds" / "game.ksv";
        // Each round overwrites the same file, so a row left from the round before cannot be told
        // from a fresh one here; the emptying of tables is proved by other tests.
        writeFile(file, k.bytes);
        engine::LogCapture cap;
        bool called = false;
        manager_.LoadGame(file.string(), [&] { called = true; });
        EXPECT_TRUE(called) << k.name;
        EXPECT_TRUE(cap.contains(LogLevel::Info, "TEST ---> LoadGame path " + file.string()));
        EXPECT_TRUE(cap.contains(LogLevel::Info, "TEST ---> File.Exists(path)")) << k.name;
        EXPECT_EQ(savedPathOf("0123456789abcdef0123456789abcdef"), "saved_key") << k.name;
        EXPECT_EQ(DAO::Save_Game_Data->getByid(DbString("0123456789abcdef0123456789abcdef"))
                      ->LastLoadedScene,
                  DbString("Peñaflor 東京 \xF0\x9F\x8E\xAE"))
            << k.name;
        // The save replaces the new-game rows and is not merged into them, while the table from
        // the resources, checked next, is filled again on each load.
        EXPECT_FALSE(DAO::Save_Game_Data->getByid(DbString("new_game"))) << k.name;
        EXPECT_TRUE(DAO::List_Challenges_Marvek->getByid(DbString("ACH_WELCOME"))) << k.name;
    }
}

TEST_F(SaveStorage, LoadGameWithoutAFileLoadsTheNewGameText) {
    // No path at all and a path to nothing lead to the same new game, which is a success: the
    // callback runs.
    for (const std::string& path : {std::string(), (dir_ / "missing.ksv").string()}) {
        DAO::createEmpty();
        DAO::loadDinData("###Save_Game_Data\nid\tPath\t\nleftover\tx\t\n");
        engine::LogCapture cap;
        bool called = false;
        manager_.LoadGame(path, [&] { called = true; });
        EXPECT_TRUE(called);
        EXPECT_TRUE(cap.contains(LogLevel::Info, "TEST ---> LoadGame path " + path));
        EXPECT_TRUE(cap.contains(LogLevel::Info, "TEST ---> No path found! "));
        EXPECT_EQ(savedPathOf("new_game"), "DEFAULT_GAME");
        EXPECT_EQ(savedPathOf("leftover"), "<no row>");  // every load starts from empty tables
        EXPECT_TRUE(DAO::List_Challenges_Marvek->getByid(DbString("ACH_WELCOME")));
    }
}

TEST_F(SaveStorage, SaveThatHoldsNoGameIsRefusedAndLeftAsItIs) {
    // The second entry has a table name that does exist, but one that is filled from the
    // resources. It does not count as saved data, so a file holding nothing else is no game.
    const std::vector<FileKind> damaged = {
        {"text without tables", "just some words"},
        {"only unknown or read-only sections", "###Nope\nid\n1\n###List_Challenges_Marvek\nid\n"},
        {"truncated save", SaveFileFormat::encode(kSaved).substr(0, 40)},
        {"empty file", ""},
    };
    const std::string path = manager_.GetSaveDataPath("game1");
    for (const auto& k : damaged) {
        SCOPED_TRACE(k.name);
        writeFile(path, k.bytes);  // written by hand: no check beside it
        DAO::createEmpty();
        // Stands for a game in progress. If a refused load emptied the tables before judging the
        // file, this row would be gone.
        DAO::loadDinData("###Save_Game_Data\nid\tPath\t\nplaying\tx\t\n");
        engine::LogCapture cap;
        bool called = false;
        EXPECT_FALSE(manager_.LoadGame(path, [&] { called = true; }));
        EXPECT_FALSE(called);
        EXPECT_EQ(manager_.LastLoadRefusal(), LoadRefusal::NoGame);
        EXPECT_TRUE(cap.contains(LogLevel::Error,
                                 "Save file \"" + path +
                                     "\" is damaged: it holds no saved table; it is left as it is "
                                     "and nothing is loaded"));
        // The player's file keeps its bytes and its name, so there is still something to recover
        // by hand.
        EXPECT_EQ(slurp(path), k.bytes);
        EXPECT_FALSE(fs::exists(path + ".damaged"));
        EXPECT_EQ(savedPathOf("playing"), "x");
        EXPECT_EQ(savedPathOf("new_game"), "<no row>");
    }
    // A load that goes through clears the reason.
    ASSERT_TRUE(manager_.LoadGame("", nullptr));
    EXPECT_EQ(manager_.LastLoadRefusal(), LoadRefusal::None);
}

TEST_F(SaveStorage, SaveThatCannotBeReadStaysAndNothingIsLoaded) {
    // make puts something at the path that cannot be read as a save, and reason is the text
    // expected after "::" in the log.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* reason;
    };
    // The pipe is the awkward one: opening a pipe for reading normally blocks until someone writes
    // to it, so the file's type has to be checked before it is opened or the load would hang.
    const std::vector<Case> cases = {
        {"a folder in its place", [](const fs::path& p) { fs::create_directories(p); },
         "Is a directory"},
        {"a pipe in its place", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "not a regular file"},
        {"no read permission",
         [](const fs::path& p) {
             writeFile(p, SaveFileFormat::encode(kSaved));
             fs::permissions(p, fs::perms::none);
         },
         "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // File modes do not bind root.
        if (std::string(c.reason) == "Permission denied" && ::geteuid() == 0) continue;
        const fs::path path = dir_ / c.name / "game.ksv";
        // Only the parent is made here, since make itself decides what stands at the path.
        fs::create_directories(path.parent_path());
        c.make(path);
        DAO::createEmpty();
        DAO::loadDinData("###Save_Game_Data\nid\tPath\t\nplaying\tx\t\n");
        engine::LogCapture cap;
        bool called = false;
        EXPECT_FALSE(manager_.LoadGame(path.string(), [&] { called = true; }));
        EXPECT_FALSE(called);
        // Unreadable is kept apart from NoGame: the contents were never seen, so nothing can be
        // said about damage.
        EXPECT_EQ(manager_.LastLoadRefusal(), LoadRefusal::Unreadable);
        EXPECT_TRUE(
            cap.containsPart("Save file \"" + path.string() + "\" cannot be read :: " + c.reason));
        // The file's own status is asked for without following a link, and the file is never
        // opened, so this works for the pipe too.
        EXPECT_TRUE(fs::exists(fs::symlink_status(path)));
        EXPECT_FALSE(fs::exists(path.string() + ".damaged"));
        EXPECT_EQ(savedPathOf("playing"), "x");  // the game in memory is kept
        EXPECT_EQ(savedPathOf("new_game"), "<no row>");
        std::error_code ec;
        fs::permissions(path, fs::perms::owner_all, ec);
    }
}

TEST_F(SaveStorage, SaveGameWritesTheSavedTablesOfTheStore) {
    manager_.LoadGame("", nullptr);
    const std::string path = manager_.GetSaveDataPath("game1");
    ASSERT_TRUE(manager_.SaveGame(path));
    std::string text = manager_.Read(path);
    // What is written is exactly the store's own text for the saved tables. The resource table
    // stays out of it, so a save never carries an old copy of that data.
    EXPECT_EQ(text, DAO::getSaveGameData());
    EXPECT_NE(text.find("###Save_Game_Data"), std::string::npos);
    EXPECT_EQ(text.find("###List_Challenges_Marvek"), std::string::npos);
}

// ---- The check beside each save ----

std::string checkOf(const std::string& savePath) {
    // The digest file lies beside the save under a name derived from it; "<missing>" means there
    // is none.
    return slurp(SaveCheck::pathOf(savePath));
}

TEST_F(SaveStorage, EachWriteKeepsTheDigestsOfTheNewFileAndOfTheOneItReplaced) {
    // The standard SHA-256 test vector: the check is the digest other tools compute.
    EXPECT_EQ(SaveCheck::digestOf("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    const std::string path = manager_.GetSaveDataPath("game1");
    ASSERT_TRUE(manager_.Write(path, kSaved));
    // The digest is taken over the encoded bytes on disk and not over the table text, so a file
    // can be verified without decoding it.
    const std::string first = SaveCheck::digestOf(slurp(path));
    // The digests, then the digest of those lines, which checks the check itself.
    EXPECT_EQ(checkOf(path), first + "\n" + "self " + SaveCheck::digestOf(first + "\n") + "\n");
    ASSERT_TRUE(manager_.Write(path, kDin));
    const std::string second = SaveCheck::digestOf(slurp(path));
    // The new file's digest comes first and the replaced one's second. After the first write there
    // is one digest line and after this one there are two, each time followed by the self line.
    EXPECT_EQ(checkOf(path), SaveCheck::format({second, first}));
    EXPECT_EQ(manager_.VerifySaveFile(path), SaveCheck::Verdict::Intact);
    // The save file keeps its format exactly.
    EXPECT_EQ(slurp(path), SaveFileFormat::encode(kDin));
    // Deleting the save deletes its check.
    manager_.DeleteFile(path);
    EXPECT_FALSE(fs::exists(SaveCheck::pathOf(path)));
    // No save means no verdict at all, which is different from Unchecked, the verdict for a save
    // without a digest file.
    EXPECT_EQ(manager_.VerifySaveFile(path), std::nullopt);
}

TEST_F(SaveStorage, TheCheckBesideASaveDecidesWhetherItLoads) {
    const std::string bytes = SaveFileFormat::encode(kSaved);
    const std::string digest = SaveCheck::digestOf(bytes);
    const std::string other = SaveCheck::digestOf("other bytes");
    std::string badSeal = SaveCheck::format({digest});
    // The last character is the line feed, so size - 2 is the last hex digit of the self line. A
    // '0' turns into '1' and anything else into '0', so the digit is sure to change.
    badSeal[badSeal.size() - 2] = badSeal[badSeal.size() - 2] == '0' ? '1' : '0';
    using V = SaveCheck::Verdict;
    struct Case {
        const char* name;
        std::optional<std::string> check;  // none: no check file
        V verdict;
        LoadRefusal refusal;  // None: it loads
    };
    // A save loads if its digest is on any line of the check, also with CR LF line ends or without
    // a self line. The wrong-digest cases blame the save. The last two blame the check itself: one
    // holds no full digest, as substr(1) leaves 63 of 64 digits, and the other does not match its
    // self line.
    const std::vector<Case> cases = {
        {"no check: a save from before checks", std::nullopt, V::Unchecked, LoadRefusal::None},
        {"its digest, as checks were written before", digest + "\n", V::Intact, LoadRefusal::None},
        {"its digest as the replaced file's, CR LF", other + "\r\n" + digest + "\r\n", V::Intact,
         LoadRefusal::None},
        {"another file's digest", other + "\n", V::Damaged, LoadRefusal::Damaged},
        {"its digest, checked", SaveCheck::format({other, digest}), V::Intact, LoadRefusal::None},
        {"another file's digest, checked", SaveCheck::format({other}), V::Damaged,
         LoadRefusal::Damaged},
        {"a check that holds no digest", "not a digest\n" + digest.substr(1) + "\n",
         V::CheckDamaged, LoadRefusal::CheckDamaged},
        {"a check whose own digest is wrong", badSeal, V::CheckDamaged, LoadRefusal::CheckDamaged},
    };
    const std::string path = manager_.GetSaveDataPath("game1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(path, bytes);
        // Removes the check of the case before, so that a case without one really runs without
        // one.
        fs::remove(SaveCheck::pathOf(path));
        if (c.check) writeFile(SaveCheck::pathOf(path), *c.check);
        DAO::createEmpty();
        DAO::loadDinData("###Save_Game_Data\nid\tPath\t\nplaying\tx\t\n");
        engine::LogCapture cap;
        // Verifying alone changes nothing: the load right after it must come to the matching
        // result.
        EXPECT_EQ(manager_.VerifySaveFile(path), c.verdict);
        const bool loads = c.refusal == LoadRefusal::None;
        EXPECT_EQ(manager_.LoadGame(path, nullptr), loads);
        EXPECT_EQ(savedPathOf("0123456789abcdef0123456789abcdef"),
                  loads ? "saved_key" : "<no row>");
        // The planted row shows which tables are in memory: gone when the save was loaded, still
        // there when it was refused.
        EXPECT_EQ(savedPathOf("playing"), loads ? "<no row>" : "x");
        if (!loads) {
            EXPECT_EQ(manager_.LastLoadRefusal(), c.refusal);
        }
        if (c.refusal == LoadRefusal::Damaged) {
            EXPECT_TRUE(cap.contains(LogLevel::Error,
                                     "Save file \"" + path +
                                         "\" is damaged: it does not match its check \"" + path +
                                         ".sha256\"; it is left as it is and nothing is loaded"));
        }
        if (c.refusal == LoadRefusal::CheckDamaged) {
            // Never called damaged: it loads once the player asks for it.
            EXPECT_FALSE(cap.containsPart("is damaged"));
            // The permission is used up by one load. The second attempt is refused again, so a
            // doubtful check cannot be switched off for good by accident.
            manager_.AllowUncheckedOnce(path);
            EXPECT_TRUE(manager_.LoadGame(path, nullptr));
            EXPECT_EQ(savedPathOf("0123456789abcdef0123456789abcdef"), "saved_key");
            EXPECT_FALSE(manager_.LoadGame(path, nullptr)) << "allowed once only";
        }
        // Loading repairs nothing: save and check still hold the bytes put there, whether the load
        // was refused or went through.
        EXPECT_EQ(slurp(path), bytes);
        EXPECT_EQ(c.check ? checkOf(path) : std::string("<missing>"),
                  c.check.value_or("<missing>"));
    }
    // The save from before checks gets one when it is saved again.
    fs::remove(SaveCheck::pathOf(path));
    ASSERT_TRUE(manager_.LoadGame(path, nullptr));
    // Going through SaveGame writes a digest file as well, so a save made without one is verified
    // from its next saving onwards.
    ASSERT_TRUE(manager_.SaveGame(path));
    EXPECT_EQ(manager_.VerifySaveFile(path), SaveCheck::Verdict::Intact);
}

TEST_F(SaveStorage, ASaveCutOffBetweenItsCheckAndItsFileStillLoads) {
    const std::string path = manager_.GetSaveDataPath("game1");
    ASSERT_TRUE(manager_.Write(path, kSaved));
    // The check is written, then the power goes before the file is.
    manager_.setFileWriter([](const fs::path& p, std::string_view bytes) {
        // The digest file really reaches the disk and the save does not, which is the state after
        // a crash between the two steps. The check then names the digests of the new and of the
        // replaced file, and the old save matches the second.
        if (p.string().ends_with(".sha256")) return engine::writeFileAtomic(p, bytes);
        return engine::WriteResult{false, false, "the power went"};
    });
    EXPECT_FALSE(manager_.Write(path, kDin));
    // A null writer brings the normal one back.
    manager_.setFileWriter(nullptr);
    EXPECT_EQ(manager_.VerifySaveFile(path), SaveCheck::Verdict::Intact);
    ASSERT_TRUE(manager_.LoadGame(path, nullptr));
    EXPECT_EQ(savedPathOf("0123456789abcdef0123456789abcdef"), "saved_key");
    // A check that cannot be written writes no save either.
    manager_.setFileWriter([](const fs::path& p, std::string_view bytes) {
        // The other way round: the digest file cannot be written, so Write has to stop before the
        // save. Otherwise a new save would lie beside a check that does not know it and would be
        // refused as damaged.
        if (!p.string().ends_with(".sha256")) return engine::writeFileAtomic(p, bytes);
        return engine::WriteResult{false, true, "No space left on device"};
    });
    EXPECT_FALSE(manager_.Write(path, kDin));
    manager_.setFileWriter(nullptr);
    EXPECT_EQ(manager_.Read(path), kSaved);
    EXPECT_EQ(manager_.VerifySaveFile(path), SaveCheck::Verdict::Intact);
}

TEST_F(SaveStorage, ADamagedSaveIsNeverCopiedOverAnother) {
    // The checkpoint is made from the auto-save of the current game mode, so the mode has to match
    // the file prepared next.
    CurrentGameType::set(GameType::PRO_MODE);
    const std::string autoSave = manager_.GetAutoSaveDataPath(GameType::PRO_MODE);
    ASSERT_TRUE(manager_.Write(autoSave, kSaved));
    std::string bytes = slurp(autoSave);
    // Flips a single bit in the middle. The file goes back through writeFile, so the check still
    // holds the digest of the undamaged bytes.
    bytes[bytes.size() / 2] ^= 0x10;
    writeFile(autoSave, bytes);
    engine::LogCapture cap;
    EXPECT_FALSE(manager_.CreateGameOverCheckpoint("g"));
    EXPECT_TRUE(cap.containsPart("is damaged: it does not match its check; it is not copied"));
    // The refusal comes before anything is written, so no checkpoint is left behind that could
    // later be restored over a good save.
    EXPECT_FALSE(fs::exists(manager_.GetCheckpointGameOverSavePath("g")));
}

// A real game's save: the shipped new-game data, saved.
class RealSave : public SaveStorage {
  protected:
    void SetUp() override {
        SaveStorage::SetUp();
        // Has to follow the base SetUp, which points the resources at the small test tables; the
        // new game must come from the shipped data here.
        engine::Resources::setRoot({});
        ASSERT_TRUE(manager_.LoadGame("", nullptr));
        path_ = manager_.GetSaveDataPath("real");
        ASSERT_TRUE(manager_.SaveGame(path_));
        // The tables as loaded, kept for comparing after each refused load.
        tables_ = DAO::getSaveGameData();
        // Guards the setup: with the small tables the damage test would pass over far fewer bytes
        // and prove little.
        ASSERT_GT(tables_.size(), 10000u);
    }
    std::string path_;
    std::string tables_;
};

// How many damaged copies the test tries: VANTARO_SAVE_DAMAGE_CASES, else a few hundred.
int damageCases() {
    const char* wanted = std::getenv("VANTARO_SAVE_DAMAGE_CASES");
    // atoi gives 0 for text that is not a number, so an unset, unreadable, zero or negative
    // setting falls back to 400.
    int n = wanted ? std::atoi(wanted) : 0;
    return n > 0 ? n : 400;
}

TEST_F(RealSave, NoFlippedByteOrCutLoadsAndEachLeavesTheFileAsItIs) {
    const std::string good = slurp(path_);
    const std::string check = checkOf(path_);
    // A fixed seed makes the same damage come up on each run with the same standard library, so a
    // failure can be repeated.
    std::mt19937 random(115);
    const int cases = damageCases();
    for (int i = 0; i < cases; ++i) {
        std::string bytes = good;
        std::string what;
        // One case in four is a cut, at i = 3, 7, 11 and so on: with 400 cases, 100 cuts and 300
        // flipped bits.
        if (i % 4 == 3) {
            // The upper limit is size - 1, so the file is always shorter than the good one; 0 is
            // possible and gives an empty file.
            bytes.resize(std::uniform_int_distribution<std::size_t>(0, good.size() - 1)(random));
            what = "cut to " + std::to_string(bytes.size());
        } else {
            std::size_t at = std::uniform_int_distribution<std::size_t>(0, good.size() - 1)(random);
            int bit = std::uniform_int_distribution<int>(0, 7)(random);
            // Exclusive or with one bit set always changes the byte, so no case is by chance the
            // good file.
            bytes[at] = static_cast<char>(bytes[at] ^ (1 << bit));
            what = "bit " + std::to_string(bit) + " of byte " + std::to_string(at);
        }
        SCOPED_TRACE(what);
        writeFile(path_, bytes);
        engine::LogCapture cap;
        // ASSERT ends the loop at the first failure, and the trace then names the damage that got
        // through.
        ASSERT_FALSE(manager_.LoadGame(path_, nullptr));
        ASSERT_EQ(manager_.LastLoadRefusal(), LoadRefusal::Damaged);
        ASSERT_EQ(slurp(path_), bytes);
        ASSERT_EQ(checkOf(path_), check);
        // After hundreds of refused loads the tables must be the very same text, so not even part
        // of a damaged save may reach them.
        ASSERT_EQ(DAO::getSaveGameData(), tables_);
    }
    // The counter-check: the same path and the same check load with the good bytes, so the
    // refusals above came from the damage.
    writeFile(path_, good);
    ASSERT_TRUE(manager_.LoadGame(path_, nullptr));
    EXPECT_EQ(DAO::getSaveGameData(), tables_);
}

// ---- Typed text ----

TEST_F(SaveStorage, TypedNamesComeBackFromASaveAsTyped) {
    // What a player may type or paste, the table text's own marks among it.
    const std::vector<std::string> keys = {
        "a",  "n", "Z",   " ",   "\\", "\\n",      "\t",           "\n",
        "\r", "#", "###", "<b>", "\"", "\xC3\xB1", "\xE6\x9D\xB1", "\xF0\x9F\x8E\xAE"};
    auto* object = engine::GameObject::create("Name field");
    auto* field = object->addComponent<engine::ui::InputField>();
    // The field filters while the player types. That filter is what keeps marks of the table text
    // out of names, and the test uses the game's own list for it.
    field->refusedCharacters = kRefusedTypedCharacters;
    // Gives the store a full set of tables before the first character is saved into it.
    ASSERT_TRUE(manager_.LoadGame("", nullptr));
    const std::string path = manager_.GetSaveDataPath("typed");
    std::mt19937 random(4);
    for (int i = 0; i < 150; ++i) {
        std::string typed;
        // Clears the name of the round before, which would otherwise run into this one.
        field->setText("");
        field->activateInputField();
        const int strokes = std::uniform_int_distribution<int>(1, 12)(random);
        for (int k = 0; k < strokes; ++k) {
            const std::string& key =
                keys[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(random)];
            // Records what was sent, for the failure message alone; the comparison uses what the
            // field kept.
            typed += key;
            field->typeText(key);
        }
        field->deactivateInputField();
        const std::string name = field->text();
        SCOPED_TRACE(printable(typed) + " shown as " + printable(name));
        // A tab ends a cell and a line feed ends a row, so either would tear the saved table
        // apart. Other odd characters are not forbidden here; if the field lets them through, they
        // have to survive the round trip.
        EXPECT_EQ(name.find_first_of("\\\t\n"), std::string::npos);
        auto bio = std::make_shared<CCharacter_Bio>();
        // Ids run from 1 to 150, a new one in each round, and earlier characters stay in the save,
        // so the file grows while the loop runs.
        bio->id = 1 + i;
        bio->Name = DbString(name);
        DAO::Character_Bio->save(bio);
        ASSERT_TRUE(manager_.SaveGame(path));
        // The load replaces the tables, so the row looked up next comes from the file and is not
        // the object saved above.
        ASSERT_TRUE(manager_.LoadGame(path, nullptr));
        auto back = DAO::Character_Bio->getByid(1 + i);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Name.str(), name);
    }
}

// ---- Checkpoints ----

TEST_F(SaveStorage, GameOverCheckpointIsCopiedOverTheSave) {
    CurrentGameType::set(GameType::PRO_MODE);
    // Auto-save and save get different texts, so the final read shows which one won: the auto-save
    // goes to the checkpoint and from there over the save.
    ASSERT_TRUE(manager_.Write(manager_.GetAutoSaveDataPath(GameType::PRO_MODE), kSaved));
    ASSERT_TRUE(manager_.Write(manager_.GetSaveDataPath("g"), kDin));
    ASSERT_TRUE(manager_.CreateGameOverCheckpoint("g"));
    std::string realGamePath;
    ASSERT_TRUE(manager_.RestoreGameOverCheckpoint("g", realGamePath));
    EXPECT_EQ(realGamePath, saveRoot() + "/Saves/g.ksv");
    EXPECT_EQ(manager_.Read(realGamePath), kSaved);
    // Each copy carries a check of its own.
    EXPECT_EQ(manager_.VerifySaveFile(manager_.GetCheckpointGameOverSavePath("g")),
              SaveCheck::Verdict::Intact);
    EXPECT_EQ(manager_.VerifySaveFile(realGamePath), SaveCheck::Verdict::Intact);

    engine::LogCapture cap;
    // There is no checkpoint for this id. The earlier value of realGamePath names a file that
    // exists, so the last check holds only if the call changes the path even when it refuses.
    EXPECT_FALSE(manager_.RestoreGameOverCheckpoint("other", realGamePath));
    EXPECT_EQ(cap.count(LogLevel::Error), 1u);
    EXPECT_FALSE(fs::exists(realGamePath));
}

// ---- File utilities ----

TEST_F(SaveStorage, DeleteDirectoryRemovesANestedTreeButNotWhatLinksPointTo) {
    const fs::path base = engine::Paths::persistentData() / "Portraits";
    writeFile(base / "a.png", "1");
    writeFile(base / "sub/b.png", "2");
    writeFile(base / "sub/deeper/c.png", "3");
    fs::create_directories(base / "sub/empty");
    // A read-only file must go too. On POSIX systems deleting is governed by the folder's
    // permissions and not by the file's.
    fs::permissions(base / "sub/b.png", fs::perms::owner_read);
    const fs::path outside = dir_ / "outside";
    writeFile(outside / "keep.txt", "keep");
    // A link to a folder outside the tree. The link itself has to be removed and not followed, or
    // keep.txt would be deleted with it.
    fs::create_directory_symlink(outside, base / "sub/link");

    // The leading slash does not mean the root of the disk: the path is taken below the persistent
    // data folder.
    manager_.DeleteDirectory("/Portraits");
    EXPECT_FALSE(fs::exists(base));
    EXPECT_EQ(slurp(outside / "keep.txt"), "keep");
    EXPECT_NO_THROW(manager_.DeleteDirectory("/Portraits"));  // nothing there any more
}

TEST_F(SaveStorage, CreateDirectoryUnderPersistentData) {
    // Both levels are missing, so the parents are created along with the last folder.
    manager_.CreateDirectory("/Portraits/save1");
    EXPECT_TRUE(fs::is_directory(engine::Paths::persistentData() / "Portraits/save1"));

    writeFile(engine::Paths::persistentData() / "plainfile", "x");
    engine::LogCapture cap;
    manager_.CreateDirectory("/plainfile");  // a file of that name: nothing happens
    EXPECT_TRUE(cap.lines().empty());
    // Below a plain file no folder can be made. That ends in one warning and no exception, and the
    // message shows the path as the caller gave it.
    manager_.CreateDirectory("/plainfile/below");
    ASSERT_EQ(cap.lines().size(), 1u);
    EXPECT_EQ(cap.lines()[0].level, LogLevel::Warning);
    EXPECT_TRUE(
        cap.lines()[0].text.starts_with("Directory \"/plainfile/below\" cannot be created :: "));
}

TEST_F(SaveStorage, DeleteFileOnlyWhenItExists) {
    const fs::path f = dir_ / "f.ksv";
    writeFile(f, "x");
    manager_.DeleteFile(f.string());
    EXPECT_FALSE(fs::exists(f));
    engine::LogCapture cap;
    // Deleting a file that is already gone is no error and leaves the log empty.
    manager_.DeleteFile(f.string());
    EXPECT_TRUE(cap.lines().empty());
}

TEST_F(SaveStorage, PhotosRoundTripAsPng) {
    // Width and height differ, so that swapping them would be noticed. The pixels set are the
    // first and the last, and the second is half transparent, so a loss of alpha would show as
    // well.
    engine::Texture img(3, 2);
    img.setPixel(0, 0, {255, 0, 0, 255});
    img.setPixel(2, 1, {1, 2, 3, 128});
    const std::string path = (dir_ / "photo.png").string();
    bool failed = false;
    manager_.SavePhoto(path, img, [&](const std::string&) { failed = true; });
    // Loading waits for the photo's write.
    auto loaded = manager_.LoadPhoto(path, 128, 128);
    // The write runs in the background and its callback refers to a local variable, so it has to
    // be finished before that variable is checked or goes out of scope.
    engine::background_files::finishAll();
    EXPECT_FALSE(failed);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width(), 3);  // the image's own size wins
    EXPECT_EQ(loaded->height(), 2);
    EXPECT_EQ(loaded->pixels(), img.pixels());
}

TEST_F(SaveStorage, PhotoErrorsAreLogged) {
    engine::LogCapture cap;
    // A photo that does not exist gives a null result in silence, since having none is normal; a
    // file that is no image, tested next, is logged.
    EXPECT_FALSE(manager_.LoadPhoto((dir_ / "none.png").string(), 4, 4));
    EXPECT_TRUE(cap.lines().empty());

    const std::string bad = (dir_ / "bad.png").string();
    writeFile(bad, "not an image");
    EXPECT_FALSE(manager_.LoadPhoto(bad, 4, 4));
    ASSERT_EQ(cap.lines().size(), 1u);
    EXPECT_EQ(cap.lines()[0].level, LogLevel::Info);
    EXPECT_TRUE(cap.lines()[0].text.starts_with("Photo \"" + bad + "\" cannot be loaded :: "));

    cap.clear();
    std::string message;
    const std::string target = (dir_ / "no/folder/p.png").string();
    manager_.SavePhoto(target, engine::Texture(2, 2), [&](const std::string& m) { message = m; });
    // The file worker's failure is told on the main thread when its write ends.
    engine::background_files::finishAll();
    // The callback and the log carry the same message, so the player and the log tell of the same
    // cause.
    EXPECT_FALSE(message.empty());
    EXPECT_TRUE(
        cap.contains(LogLevel::Error, "Photo \"" + target + "\" cannote be saved :: " + message));
    // An image without pixels and a null callback are both accepted: the failure has nobody to be
    // told to, and must not throw.
    EXPECT_NO_THROW(manager_.SavePhoto(target, engine::Texture(), nullptr));
}

TEST_F(SaveStorage, TextFiles) {
    const std::string path = (dir_ / "text.txt").string();
    // A file that does not exist reads as empty text, the same as an empty one.
    EXPECT_EQ(manager_.ReadText(path), "");
    manager_.SaveText(path, "first ñ");
    // The second text replaces the first and is not added to it.
    manager_.SaveText(path, "second");
    EXPECT_EQ(manager_.ReadText(path), "second");

    engine::LogCapture cap;
    const std::string bad = (dir_ / "no/folder/t.txt").string();
    manager_.SaveText(bad, "x");
    EXPECT_TRUE(cap.contains(LogLevel::Warning, "\"" + bad + "\" cannot be saved"));
}

// ---- The instance ----

TEST_F(SaveStorage, InstanceIsMadeOnceAndWarnsWhileShuttingDown) {
    ISaveDataManager* first = SaveDataManager::Instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(SaveDataManager::Instance(), first);
    EXPECT_EQ(first->SaveExtension(), ".ksv");
    SaveDataManager::markShuttingDown();
    engine::LogCapture cap;
    // An instance that exists is still returned during shutdown, along with the warning.
    EXPECT_EQ(SaveDataManager::Instance(), first);
    EXPECT_TRUE(
        cap.contains(LogLevel::Warning, "SaveDataManager is already destroyed. Returning null"));

    // Without an instance the shutdown mark decides: none is made any more and the result is null,
    // so callers at the end of the program have to expect that.
    SaveDataManager::resetForTesting();
    SaveDataManager::markShuttingDown();
    EXPECT_EQ(SaveDataManager::Instance(), nullptr);
}

// ---- Current game and the one-time database load ----

size_t loadsIn(const engine::LogCapture& cap) {
    size_t n = 0;
    // Counts the line LoadGame logs at its start, with or without a file, so a load skipped
    // because the database is already there does not add to it.
    for (const auto& l : cap.lines())
        if (l.text.starts_with("TEST ---> LoadGame path ")) ++n;
    return n;
}

TEST_F(SaveStorage, DatabaseIsLoadedOnceUntilTheMarkerGoes) {
    engine::LogCapture cap;
    int calls = 0;
    EXPECT_FALSE(SaveGame::IsDatabaseLoaded());
    SaveGame::Load([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(SaveGame::IsDatabaseLoaded());
    EXPECT_EQ(savedPathOf("new_game"), "DEFAULT_GAME");  // no game chosen: the new-game text

    // The callback still runs when nothing is read, so a scene can wait for it without knowing
    // whether it is the first one.
    SaveGame::Load([&] { ++calls; });  // the next scene
    SaveGame::Load(nullptr);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(loadsIn(cap), 1u);

    // Taking the marker away makes the next Load read again: two reads for the four Load calls of
    // this test.
    SaveGame::DestroyDatabasePersistor();  // a new game
    SaveGame::Load(nullptr);
    EXPECT_EQ(loadsIn(cap), 2u);
}

TEST_F(SaveStorage, LoadReadsTheCurrentGamesFile) {
    const std::string id = "0123456789abcdef0123456789abcdef";
    // The file name depends on the id and on the tables in memory, so the save is written before
    // Load replaces those tables.
    ASSERT_TRUE(manager_.Write(manager_.GetSaveDataPath(id), kSaved));
    SaveGame::SetGameID(id);
    EXPECT_EQ(SaveGame::GameID(), id);
    SaveGame::Load(nullptr);
    EXPECT_EQ(savedPathOf(id), "saved_key");
}

TEST_F(SaveStorage, LoadAndCleanReadsEvenWhenLoaded) {
    // The database counts as loaded from here on, so a plain Load would skip the reading; the one
    // read counted below is therefore due to LoadAndClean.
    SaveGame::Load(nullptr);
    const std::string path = manager_.GetSaveDataPath("g");
    ASSERT_TRUE(manager_.Write(path, kSaved));
    engine::LogCapture cap;
    bool called = false;
    SaveGame::LoadAndClean(path, [&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_EQ(loadsIn(cap), 1u);
    EXPECT_TRUE(SaveGame::IsDatabaseLoaded());
    EXPECT_EQ(savedPathOf("0123456789abcdef0123456789abcdef"), "saved_key");

    // The main menu's path that names no file: the new-game state.
    DAO::loadAndClean("false_bd_for_teamdata", nullptr);
    EXPECT_EQ(savedPathOf("new_game"), "DEFAULT_GAME");
}

}  // namespace
}  // namespace DB
