/*
 * Keeps a game's tables on disk and brings them back, with a small check file beside a save that
 * names the digests its bytes may have. Saving turns the DAO text into encoded bytes and a digest,
 * then writes the check first and the bytes second, at once or on the file worker. Loading waits
 * for queued writes, reads, compares with the check and decodes, and it refuses before the tables
 * in memory are touched. Paths come from game ids that must be plain file names. The manager
 * itself is a single engine component, found or created under a lock.
 */
#include "core/save/save_data_manager.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <system_error>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/save/disk_full_alert_port.h"
#include "data/hub/dao.h"
#include "data/store/save_file_format.h"
#include "data/store/save_game_data.h"
#include "engine/core/background_files.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/runtime.h"
#include "engine/render/image_codec.h"

using core::CurrentGameType;
using core::GameType;
using core::gameTypeName;

namespace DB {
namespace fs = std::filesystem;
namespace {

// The save's text and file bytes are freed when it ends; hands what the allocator keeps of
// them back to the system, so a long game's memory does not hold the largest save made.
void releaseFreedMemory() {
#if defined(__GLIBC__)
    // Zero asks for no spare room to be kept at the top of the heap. The call exists in glibc
    // only, hence the guard.
    malloc_trim(0);
#endif
}

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// Creates the folder when missing; a failure is logged as a warning.
void ensureFolder(const fs::path& dir) {
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return;
    // Missing parents are made too. The call sets ec afresh, so an error from the test above is
    // not reported by mistake.
    fs::create_directories(dir, ec);
    if (ec) engine::Log::warning(ec.message() + " :: " + dir.string());
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    // The error_code form keeps a failing lookup from throwing; it counts as no file, as does a
    // directory.
    return !path.empty() && fs::is_regular_file(path, ec);
}

// The game's file key: the Path of its save row, else the id itself (a new game's first key).
std::string fileKeyOf(const std::string& gameID) {
    if (auto row = DAO::Save_Game_Data->getByid(DbString(gameID));
        row && !row->Path.isNullOrEmpty())
        return row->Path.str();
    return gameID;
}

// The text of the save's check file; none when there is none, or none that reads (said once).
std::optional<std::string> readCheck(const std::string& savePath) {
    const std::string checkPath = SaveCheck::pathOf(savePath);
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as a check that is there but
    // cannot be read, and gets the warning below.
    if (!fs::exists(fs::symlink_status(checkPath, ec))) return std::nullopt;
    std::string reason;
    std::optional<std::string> text = engine::readFile(checkPath, &reason);
    if (!text) {
        engine::Log::warning("Save check " + quoted(checkPath) + " cannot be read :: " + reason +
                             "; the save is read unchecked");
        return std::nullopt;
    }
    return text;
}

// The verdict on a save file's bytes; a digest that cannot be made leaves the file unchecked.
SaveCheck::Verdict verdictOn(const std::string& savePath, std::string_view bytes) {
    std::optional<std::string> check = readCheck(savePath);
    try {
        return SaveCheck::verify(bytes, check);
    } catch (const std::exception& e) {
        engine::Log::warning("Save file " + quoted(savePath) + " cannot be checked :: " + e.what());
        return SaveCheck::Verdict::Unchecked;
    }
}

// The digest of the sound file now at `path`, or none (no file, unreadable or damaged). The
// file is hashed once: sound means no check beside it, or one that names that digest.
std::optional<std::string> digestOfSoundFile(const std::string& path) {
    if (!fileExists(path)) return std::nullopt;
    std::optional<std::string> bytes = engine::readFile(path);
    if (!bytes) return std::nullopt;
    std::string digest;
    try {
        digest = SaveCheck::digestOf(*bytes);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // A damaged check says nothing of the file: it is taken as unchecked.
    if (std::optional<std::string> check = readCheck(path)) {
        // Stays false when isWhole throws, so such a check is treated like a damaged one and the
        // file's digest is still returned.
        bool whole = false;
        try {
            whole = SaveCheck::isWhole(*check);
        } catch (const std::exception&) {
        }
        std::vector<std::string> named = SaveCheck::digestsIn(*check);
        // For example, a whole check naming A and B accepts a file that hashes to A, while one
        // that hashes to C gives no digest.
        if (whole && std::find(named.begin(), named.end(), digest) == named.end())
            return std::nullopt;
    }
    return digest;
}

using FileWriter = SaveDataManagerStandalone::FileWriter;

engine::WriteResult writeBytesWith(const FileWriter& writer, const std::string& path,
                                   std::string_view bytes) {
    if (path.empty()) return engine::WriteResult{false, false, "the path is empty"};
    // A set writer takes the place of the disk; an empty one means the atomic write, which leaves
    // either the old file or the new one.
    if (writer) return writer(path, bytes);
    return engine::writeFileAtomic(path, bytes);
}

// The check file's text for new bytes of digest `digest` at `path`: it names them and the sound
// file being replaced, so a crash between writing the check and the file leaves a pair that
// matches.
std::string checkFor(const std::string& path, const std::string& digest) {
    std::vector<std::string> digests = {digest};
    // Replacing a sound file of digest A by bytes of digest B gives a check naming B and A. If the
    // run stops after the check is written, the old file still matches A; once the bytes are in
    // place they match B. A damaged or missing old file adds nothing, and an equal digest is named
    // once.
    if (auto previous = digestOfSoundFile(path); previous && *previous != digest)
        digests.push_back(*previous);
    return SaveCheck::format(digests);
}

// Writes the check of `bytes` (whose digest is `digest`) and then the bytes.
engine::WriteResult writeCheckedWith(const FileWriter& writer, const std::string& path,
                                     std::string_view bytes, const std::string& digest) {
    if (path.empty()) return engine::WriteResult{false, false, "the path is empty"};
    engine::WriteResult check =
        writeBytesWith(writer, SaveCheck::pathOf(path), checkFor(path, digest));
    // When the check fails the save file is not touched, so the old save stays as it was.
    if (!check.ok) return check;
    return writeBytesWith(writer, path, bytes);
}

// A save file's bytes and their digest.
struct EncodedSave {
    std::string bytes;
    std::string digest;
};

// The bytes of the save file at `path` for `text`; none (after logging) when they cannot be made.
std::optional<EncodedSave> encodeSave(const std::string& path, const std::string& text) {
    try {
        EncodedSave out;
        out.bytes = SaveFileFormat::encode(text);
        // The digest is taken of the encoded bytes, not of the text, because verification hashes
        // the raw file before decoding it.
        out.digest = SaveCheck::digestOf(out.bytes);
        return out;
    } catch (const std::exception& e) {
        engine::Log::error("Save file " + quoted(path) + " cannot be encoded :: " + e.what());
        return std::nullopt;
    }
}

// Clears read-only bits so that the tree can be removed, then removes it: files first, then the
// sub-folders, then the folder. Links are removed, never followed.
void removeTree(const fs::path& dir) {
    std::error_code ec;
    // Listing a folder and removing its entries needs read, write and execute rights on the folder
    // itself, so they are added before the walk.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    // The entries are collected first, since removing them while the iterator runs could make it
    // skip some or show them still.
    std::vector<fs::path> files, folders;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        // A link to a folder is not a directory by symlink_status, so it lands among the files:
        // the link goes and its target is not entered.
        fs::file_status st = it->symlink_status(typeEc);
        (fs::is_directory(st) ? folders : files).push_back(it->path());
    }
    if (ec) engine::Log::warning(ec.message() + " :: " + dir.string());
    for (const fs::path& f : files) {
        std::error_code fileEc;
        // fs::permissions follows links, so without this test the mode of a file outside the tree
        // would change.
        if (!fs::is_symlink(fs::symlink_status(f, fileEc)))
            fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write,
                            fs::perm_options::add, fileEc);
        // A failed permission change is not reported by itself; what counts is whether the removal
        // works.
        fileEc.clear();
        fs::remove(f, fileEc);
        if (fileEc) engine::Log::warning(fileEc.message() + " :: " + f.string());
    }
    for (const fs::path& sub : folders)
        removeTree(sub);
    ec.clear();
    fs::remove(dir, ec);
    if (ec) engine::Log::warning(ec.message() + " :: " + dir.string());
}

}  // namespace

bool SaveDataManagerStandalone::isSavedTableName(std::string_view name) {
    // Built on the first call from the tables that are not read-only. It holds views and not
    // copies, so the table names must live as long as the program.
    static const std::unordered_set<std::string_view> names = [] {
        std::unordered_set<std::string_view> n;
        for (const auto& t : DAO::tables())
            if (!t.readOnly) n.insert(t.name);
        return n;
    }();
    return names.contains(name);
}

// ---- Folders ----

std::string SaveDataManagerStandalone::GetPersistentDataPath() {
    std::string base = engine::Paths::documents().string();
    // The write test runs on every call, so the root can move to the other base folder if the
    // documents folder stops being writable during a run.
    if (base.empty() || !HasWriteAccessToFolder(base))
        base = engine::Paths::persistentData().string();
    std::string company = base + "/" + GetValidFilename(kCompanyFolder);
    std::string root = company + "/" + GetValidFilename(kGameFolder);
    for (const std::string& dir : {company, root})
        ensureFolder(dir);
    return root;
}

// Tests access by really making and removing a folder, since permission bits alone do not tell
// whether a write will succeed, for instance on a read-only mount.
bool SaveDataManagerStandalone::HasWriteAccessToFolder(const std::string& folder) {
    fs::path probe = fs::path(folder) / kWriteTestFolder;
    std::error_code ec;
    // A folder that does not exist (yet) cannot be written to; that is no failure to report.
    if (!fs::exists(folder, ec)) return false;
    // create_directory returns false without an error when the folder exists already; that tells a
    // leftover probe from a refused write.
    if (!fs::create_directory(probe, ec) && !ec) {
        // A probe left behind by an earlier run: it must go away.
        fs::remove(probe, ec);
        if (!ec) fs::create_directory(probe, ec);
    }
    // Removing the probe is part of the test: a folder that allows creation but not removal counts
    // as not writable.
    if (!ec) fs::remove(probe, ec);
    if (ec) {
        engine::Log::warning(ec.message() + " :: " + probe.string());
        return false;
    }
    return true;
}

// Drops characters instead of replacing them, so "a:b?" becomes "ab" and two names can end up
// equal. The cast matters where char is signed: the bytes of non-ASCII UTF-8 letters would be
// negative there, fall below 0x20 and be lost.
std::string SaveDataManagerStandalone::GetValidFilename(const std::string& name) {
    static constexpr std::string_view forbidden = "/\\:*?\"<>|";
    std::string out;
    for (char c : name)
        if (static_cast<unsigned char>(c) >= 0x20 && forbidden.find(c) == std::string_view::npos)
            out += c;
    return out;
}

std::string SaveDataManagerStandalone::GetSaveDataPath() {
    std::string path = GetPersistentDataPath() + "/Saves";
    ensureFolder(path);
    return path;
}

std::string SaveDataManagerStandalone::GetAutoSaveDataPath() {
    std::string path = GetSaveDataPath() + "/AutoSave";
    ensureFolder(path);
    return path;
}

// Builds the path of a game's file, or gives an empty string when the id or its key is refused.
// Write and copyOver fail on an empty path, while LoadGame takes it as no file. With id "g1", a
// row Path of "slot2" and subFolder "/Checkpoint", the result ends in "/Saves/Checkpoint/slot2"
// plus the extension.
std::string SaveDataManagerStandalone::gameFilePath(const std::string& gameID,
                                                    const std::string& subFolder) {
    if (gameID.empty()) return {};
    if (!isPlainFileName(gameID)) {
        engine::Log::error("Refused game id " + quoted(printable(gameID)) +
                           ": it is not a plain file name");
        return {};
    }
    // The key may come from the save row and not from the id, so it has to pass the same test; a
    // separator in it could lead out of the save folder.
    std::string key = fileKeyOf(gameID);
    if (!isPlainFileName(key)) {
        engine::Log::error("Refused save file key " + quoted(printable(key)) + " of game " +
                           gameID + ": it is not a plain file name");
        return {};
    }
    std::string folder = GetSaveDataPath();
    if (!subFolder.empty()) {
        folder += subFolder;
        ensureFolder(folder);
    }
    return folder + "/" + key + SaveExtension();
}

std::string SaveDataManagerStandalone::GetSaveDataPath(const std::string& gameID) {
    return gameFilePath(gameID, "");
}

// There is one auto-save per game type, not per game, so a new auto-save replaces that of another
// game of the same type.
std::string SaveDataManagerStandalone::GetAutoSaveDataPath(GameType gameType) {
    return GetAutoSaveDataPath() + "/auto_" + gameTypeName(gameType) + SaveExtension();
}

std::string SaveDataManagerStandalone::GetCheckpointGameOverSavePath(const std::string& gameID) {
    return gameFilePath(gameID, "/Checkpoint");
}

std::string SaveDataManagerStandalone::GetEndGamePath(const std::string& gameID) {
    return gameFilePath(gameID, "/EndGame");
}

std::string SaveDataManagerStandalone::GetModsPath() {
    std::string path = GetPersistentDataPath() + "/Mods";
    std::error_code ec;
    // The locales folder is made only together with a new Mods folder; one removed later from an
    // existing Mods folder is not made again.
    if (!fs::is_directory(path, ec)) {
        ensureFolder(path);
        ensureFolder(path + "/locales");
    }
    return path;
}

std::string SaveDataManagerStandalone::GetPrefabNPCsPath() {
    std::string path = engine::Paths::applicationData().string() + "/StreamingAssets/defaultNPCs";
    ensureFolder(path);
    return path;
}

// ---- Game files ----

engine::WriteResult SaveDataManagerStandalone::writeBytes(const std::string& path,
                                                          std::string_view bytes) {
    return writeBytesWith(writer_, path, bytes);
}

// Turns a write result into the caller's bool, logging a failure and raising the alert for a full
// disk. SaveGameLater relies on that alert having been shown here.
bool SaveDataManagerStandalone::reportWrite(const std::string& path,
                                            const engine::WriteResult& result) {
    if (result.ok) return true;
    engine::Log::error("Save file " + quoted(path) + " cannot be written :: " + result.message);
    if (result.diskFull)
        base::port<DiskFullAlertPort>().showDiskFullAlert(kDiskFullTitleKey, kDiskFullTextKey);
    return false;
}

bool SaveDataManagerStandalone::Write(const std::string& path, const std::string& text) {
    // Encoding comes before any disk access, so a text that cannot be encoded leaves the existing
    // save and its check alone.
    std::optional<EncodedSave> save = encodeSave(path, text);
    if (!save) return false;
    return reportWrite(path, writeCheckedWith(writer_, path, save->bytes, save->digest));
}

// Decodes without looking at the check file. An unreadable file gives an empty text after logging.
std::string SaveDataManagerStandalone::Read(const std::string& path) {
    auto bytes = engine::readFile(path);
    if (!bytes) {
        engine::Log::error("Save file " + quoted(path) + " cannot be read");
        return {};
    }
    return SaveFileFormat::decode(*bytes);
}

std::optional<SaveCheck::Verdict> SaveDataManagerStandalone::VerifySaveFile(
    const std::string& path) {
    // A check and its file are written one after the other, so reading between the two writes
    // would judge a pair that is only half replaced.
    engine::background_files::finishAll();
    if (!fileExists(path)) return std::nullopt;
    std::optional<std::string> bytes = engine::readFile(path);
    if (!bytes) return std::nullopt;
    return verdictOn(path, *bytes);
}

// Fills the tables from the save at path, or from the default data when no file is there, which
// also counts as success. Each refusal returns before DAO::createEmpty, so the tables in memory
// stay as they were and onLoadGame does not run; lastRefusal_ then holds the reason.
bool SaveDataManagerStandalone::LoadGame(const std::string& path, LoadCallback onLoadGame) {
    // The file and its check may still be on their way to the disk; nothing else is waited for.
    engine::background_files::waitFor(path);
    engine::background_files::waitFor(SaveCheck::pathOf(path));
    // Numbers in the texts always use "." (the table codec uses no locale).
    engine::Log::info("TEST ---> LoadGame path " + path);
    lastRefusal_ = LoadRefusal::None;
    auto refuse = [&](LoadRefusal why, const std::string& reason) {
        engine::Log::error("Save file " + quoted(path) + " " + reason +
                           "; it is left as it is and nothing is loaded");
        lastRefusal_ = why;
        return false;
    };
    std::string text;
    std::error_code ec;
    // The link itself is tested, not its target: a dangling link is refused as unreadable instead
    // of being mistaken for a new game.
    if (!path.empty() && fs::exists(fs::symlink_status(path, ec))) {
        std::string reason;
        std::optional<std::string> bytes = engine::readFile(path, &reason);
        if (!bytes) return refuse(LoadRefusal::Unreadable, "cannot be read :: " + reason);
        engine::Log::info("TEST ---> File.Exists(path)");
        const SaveCheck::Verdict verdict = verdictOn(path, *bytes);
        if (verdict == SaveCheck::Verdict::Damaged)
            return refuse(LoadRefusal::Damaged, "is damaged: it does not match its check " +
                                                    quoted(SaveCheck::pathOf(path)));
        // The permission to load past a damaged check holds for one path and is spent here,
        // whatever the verdict. A later load of the same file has to be allowed again.
        const bool uncheckedAllowed = std::exchange(uncheckedAllowed_, {}) == path;
        if (verdict == SaveCheck::Verdict::CheckDamaged) {
            if (!uncheckedAllowed) {
                engine::Log::warning("Save file " + quoted(path) + " has a damaged check " +
                                     quoted(SaveCheck::pathOf(path)) +
                                     "; it is loaded only when the player asks for it");
                lastRefusal_ = LoadRefusal::CheckDamaged;
                return false;
            }
            engine::Log::warning("Save file " + quoted(path) +
                                 " is loaded unchecked, as asked: its check is damaged");
        }
        text = SaveFileFormat::decode(*bytes);
        // Bytes can pass the check, or have none, and still hold no game; without this test the
        // tables would be emptied for nothing.
        if (!SaveFileFormat::holdsSection(text, isSavedTableName))
            return refuse(LoadRefusal::NoGame, "is damaged: it holds no saved table");
    } else {
        engine::Log::info("TEST ---> No path found! ");
    }
    // The order matters: the tables are emptied, the default static data goes in, and the game's
    // own data comes last on top of it.
    DAO::createEmpty();
    DAO::loadDefaultEst();
    // With no file the text is still empty, and the default data takes its place.
    if (text.empty()) text = DAO::getDefaultDinData();
    DAO::loadDinData(text);
    if (onLoadGame) onLoadGame();
    return true;
}

// Encodes and writes on the calling thread, so the result is known on return; SaveGameLater is the
// form that leaves the disk to the worker.
bool SaveDataManagerStandalone::SaveGame(const std::string& pathDinamico) {
    const bool written = Write(pathDinamico, DAO::getSaveGameData());
    releaseFreedMemory();
    return written;
}

void SaveDataManagerStandalone::SaveGameLater(
    const std::string& path, std::function<void(bool written, bool failureTold)> onWritten,
    bool alertAnyFailure) {
    // The path is entered before anything can fail, because finish, which runs on every way out,
    // takes it off again. finish holds its own copy of the pointer to the list and does not use
    // this.
    savesUnderWay_->push_back(path);
    // A full disk has its own alert (reportWrite); any other failure is alerted here when asked.
    auto finish = [path, underWay = savesUnderWay_, onWritten = std::move(onWritten),
                   alertAnyFailure](bool written, bool diskFullTold = false) {
        // Removes one entry only: two saves to the same path under way have two entries, and each
        // takes off its own.
        if (auto it = std::find(underWay->begin(), underWay->end(), path); it != underWay->end())
            underWay->erase(it);
        releaseFreedMemory();
        if (!written && alertAnyFailure && !diskFullTold)
            base::port<DiskFullAlertPort>().showDiskFullAlert(kAutoSaveFailedTitleKey,
                                                              kAutoSaveFailedTextKey);
        // The second value says whether the player has already seen an alert. A full disk gives
        // (false, true) after a single alert; another failure with alertAnyFailure off gives
        // (false, false), leaving it to the caller to speak up.
        if (onWritten) onWritten(written, !written && (diskFullTold || alertAnyFailure));
    };
    if (path.empty()) {
        engine::Log::error("Save file \"\" cannot be written :: the path is empty");
        finish(false);
        return;
    }
    // The text is taken now, as the game stands; its bytes, their check and the disk are left
    // to the file worker.
    auto encoded = std::make_shared<bool>(false);
    auto make = [path, encoded, text = DAO::getSaveGameData()]()
        -> std::optional<std::vector<engine::background_files::FileToWrite>> {
        std::optional<EncodedSave> save = encodeSave(path, text);
        // encoded stays false here, which tells the completion below that the failure came from
        // encoding and not from the disk.
        if (!save) return std::nullopt;
        *encoded = true;
        std::vector<engine::background_files::FileToWrite> files;
        // The check goes first, as in writeCheckedWith. checkFor reads the old file at this
        // moment, on the worker, so it sees what earlier queued writes have left there.
        files.push_back({SaveCheck::pathOf(path), checkFor(path, save->digest)});
        files.push_back({path, std::move(save->bytes)});
        return files;
    };
    engine::background_files::writeLater(
        {SaveCheck::pathOf(path), path}, std::move(make),
        [path, finish, encoded](const engine::WriteResult& result) {
            // After a failed encoding reportWrite is skipped, since encodeSave has logged the
            // error already. A full disk is passed on as told because reportWrite has just shown
            // its alert.
            finish(*encoded && reportWrite(path, result), *encoded && result.diskFull);
        },
        writer_);
}

// Blocks until the saves under way are written and their completions have run. The limit of eight
// rounds keeps a completion that always starts another save from holding the caller forever.
void SaveDataManagerStandalone::WaitForSaveFiles() {
    // What follows a save may start another one; a few rounds are plenty.
    for (int round = 0; round < 8 && !savesUnderWay_->empty(); ++round) {
        // The loop walks a copy, because finish changes the list itself when a save completes.
        const std::vector<std::string> paths = *savesUnderWay_;
        for (const std::string& path : paths)
            engine::background_files::waitFor(path);
        // Waiting for the disk is not enough: the completions run here, and they are what takes
        // the paths off the list.
        engine::background_files::deliverFinished();
    }
}

void SaveDataManagerStandalone::DeleteFile(const std::string& targetFile) {
    // A write still queued would otherwise bring the file back after its removal.
    engine::background_files::finishAll();
    if (!fileExists(targetFile)) return;
    std::error_code ec;
    fs::remove(targetFile, ec);
    if (ec) engine::Log::warning(ec.message() + " :: " + targetFile);
    // A save's check goes with it.
    const std::string check = SaveCheck::pathOf(targetFile);
    if (!fileExists(check)) return;
    fs::remove(check, ec);
    if (ec) engine::Log::warning(ec.message() + " :: " + check);
}

// Copies a save by reading it whole and writing it with a new check, so the target's check also
// names the file being replaced, which the source's check could not do. Nothing is written when
// the source is missing, unreadable or damaged.
bool SaveDataManagerStandalone::copyOver(const std::string& from, const std::string& to) {
    engine::background_files::finishAll();
    if (from.empty() || to.empty()) return false;
    std::optional<std::string> bytes;
    if (fileExists(from)) bytes = engine::readFile(from);
    if (!bytes) {
        engine::Log::error("File " + quoted(from) + " cannot be read");
        return false;
    }
    if (verdictOn(from, *bytes) == SaveCheck::Verdict::Damaged) {
        engine::Log::error("File " + quoted(from) +
                           " is damaged: it does not match its check; it is not copied over " +
                           quoted(to));
        return false;
    }
    engine::WriteResult r;
    // Making the digest can throw; it is turned into a failed write so that callers only have to
    // look at the bool.
    try {
        r = writeCheckedWith(writer_, to, *bytes, SaveCheck::digestOf(*bytes));
    } catch (const std::exception& e) {
        r = engine::WriteResult{false, false, e.what()};
    }
    if (!r.ok) engine::Log::error("File " + quoted(to) + " cannot be written :: " + r.message);
    return r.ok;
}

bool SaveDataManagerStandalone::RestoreGameOverCheckpoint(const std::string& gameID,
                                                          std::string& realGamePath) {
    // Set before the copy, so the caller gets the path even when the restore fails.
    realGamePath = GetSaveDataPath(gameID);
    return copyOver(GetCheckpointGameOverSavePath(gameID), realGamePath);
}

bool SaveDataManagerStandalone::CreateGameOverCheckpoint(const std::string& gameID) {
    GameType type = CurrentGameType::get();
    // The source is the auto-save of the current game type. copyOver first finishes queued writes,
    // so an auto-save just handed to the worker is included.
    return copyOver(GetAutoSaveDataPath(type), GetCheckpointGameOverSavePath(gameID));
}

// ---- File utilities ----

void SaveDataManagerStandalone::CreateDirectory(const std::string& targetDir) {
    // Joined as plain text with no separator added, so targetDir has to bring its own leading one.
    std::string path = engine::Paths::persistentData().string() + targetDir;
    std::error_code ec;
    if (fs::exists(path, ec) && !fs::is_directory(path, ec)) return;
    fs::create_directories(path, ec);
    if (ec)
        engine::Log::warning("Directory " + quoted(targetDir) +
                             " cannot be created :: " + ec.message());
}

void SaveDataManagerStandalone::DeleteDirectory(const std::string& targetDir) {
    engine::background_files::finishAll();
    fs::path path = engine::Paths::persistentData().string() + targetDir;
    std::error_code ec;
    // A link to a folder fails this test, so neither the link nor what it points to is removed.
    if (!fs::is_directory(fs::symlink_status(path, ec))) return;
    removeTree(path);
}

std::shared_ptr<engine::Texture> SaveDataManagerStandalone::LoadPhoto(const std::string& filePath,
                                                                      int dimX, int dimY) {
    // A photo just given to SavePhoto may still be queued, and would look missing without this
    // wait.
    engine::background_files::waitFor(filePath);
    // A missing photo gives null without a log line; one that cannot be read or decoded gives null
    // with one.
    if (!fileExists(filePath)) return nullptr;
    auto texture = std::make_shared<engine::Texture>(dimX, dimY);
    std::string error;
    if (auto bytes = engine::readFile(filePath)) {
        engine::ImageResult r = engine::decodeImage(*bytes, *texture);
        if (r.ok) return texture;
        error = r.error;
    } else {
        error = "the file cannot be read";
    }
    engine::Log::info("Photo " + quoted(filePath) + " cannot be loaded :: " + error);
    return nullptr;
}

void SaveDataManagerStandalone::SavePhoto(const std::string& filePath, const engine::Texture& img,
                                          ErrorCallback onError) {
    // Captured by value because the write ends after SavePhoto has returned. onError can therefore
    // run before the return, for a failed encoding or an empty path, or later for a disk failure.
    auto fail = [filePath, onError = std::move(onError)](const std::string& error) {
        engine::Log::error("Photo " + quoted(filePath) + " cannote be saved :: " + error);
        if (onError) onError(error);
    };
    std::string png;
    // Encoding happens on the calling thread, so img is not needed once this method returns.
    engine::ImageResult r = engine::encodePng(img, png);
    if (!r.ok) return fail(r.error);
    if (filePath.empty()) return fail("the path is empty");
    // Photos are taken inside frames: the disk is the file worker's.
    engine::background_files::writeLater(
        {{filePath, std::move(png)}},
        [fail](const engine::WriteResult& w) {
            if (!w.ok) fail(w.message);
        },
        writer_);
}

std::string SaveDataManagerStandalone::ReadText(const std::string& filePath) {
    engine::background_files::waitFor(filePath);
    if (!fileExists(filePath)) return {};
    // A missing, an unreadable and an empty file all give the same empty string.
    return engine::readFile(filePath).value_or(std::string());
}

void SaveDataManagerStandalone::SaveText(const std::string& filePath, const std::string& text) {
    // Writes at once and without a check file, as plain texts are not verified on reading. A
    // failure only leaves a warning.
    if (!writeBytes(filePath, text).ok) engine::Log::warning(quoted(filePath) + " cannot be saved");
}

// ---- The instance ----

namespace {

std::mutex& instanceLock() {
    static std::mutex m;
    return m;
}
engine::Ref<SaveDataManager>& instanceRef() {
    static engine::Ref<SaveDataManager> instance;
    return instance;
}
// Atomic because Instance reads it before taking the lock.
std::atomic<bool> shuttingDown{false};

}  // namespace

ISaveDataManager* SaveDataManager::Instance() {
    if (shuttingDown) {
        engine::Log::warning("SaveDataManager is already destroyed. Returning null");
        // No new manager is made during shutdown: the caller gets the one still referenced, or
        // null, and has to test for it.
        return instanceRef().get();
    }
    // Two threads asking at once would otherwise both create a manager. std::mutex is not
    // recursive, so nothing that runs while the object is created may call Instance again.
    std::lock_guard<std::mutex> lock(instanceLock());
    if (!instanceRef()) {
        // A manager already in the scene is adopted before a new one is made.
        auto* found = engine::Runtime::get().findObjectOfType<SaveDataManager>();
        if (!found) {
            engine::GameObject* object = engine::GameObject::create(kObjectName);
            found = object->addComponent<SaveDataManager>();
            engine::dontDestroyOnLoad(object);
        }
        instanceRef() = engine::Ref<SaveDataManager>(found);
    }
    return instanceRef().get();
}

void SaveDataManager::markShuttingDown() {
    shuttingDown = true;
}

void SaveDataManager::resetForTesting() {
    std::lock_guard<std::mutex> lock(instanceLock());
    // The whole game object goes, not just the component. The flag is cleared last, so the next
    // Instance call can build a new manager.
    if (SaveDataManager* instance = instanceRef().get())
        engine::destroyImmediate(&instance->gameObject());
    instanceRef() = nullptr;
    shuttingDown = false;
}

}  // namespace DB
