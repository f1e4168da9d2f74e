/*
 * Checks which folders the engine uses under various environment variables and roots, and how
 * files in a former place move to the current one. The first fixture clears the variables and
 * restores them, so results do not depend on the account running the tests. The second points the
 * engine at a throwaway root and reads preferences through it. Root and environment belong to the
 * whole process, so both fixtures unset the root when a test ends.
 */
#include "engine/core/paths.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/preferences.h"

namespace fs = std::filesystem;

namespace {

// The order matters: saved_ holds the former values by the same index. A variable that a test sets
// has to be listed here, or it would stay set for later tests.
constexpr const char* kVariables[] = {
    "HOME",           "XDG_DATA_HOME",     "XDG_CONFIG_HOME",  "XDG_STATE_HOME",
    "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR", "VANTARO_DATA_ROOT"};

// Sets the folder variables for one test and puts the caller's back afterwards.
class FolderVariables : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : kVariables) {
            const char* v = std::getenv(name);
            // The value is copied before unsetenv, as the pointer from getenv may not outlive that
            // call. nullopt keeps an unset variable apart from one set to an empty string, so
            // TearDown can restore either.
            saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
            ::unsetenv(name);
        }
        // An explicit root beats the variables, so one left behind would hide what the tests set.
        engine::Paths::setRoot({});
        engine::Log::setConsoleEnabled(false);
    }
    void TearDown() override {
        for (size_t i = 0; i < std::size(kVariables); ++i)
            if (saved_[i])
                ::setenv(kVariables[i], saved_[i]->c_str(), 1);
            else
                ::unsetenv(kVariables[i]);
        engine::Paths::setRoot({});
    }
    std::vector<std::optional<std::string>> saved_;
};

void writeText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and can be read at once.
    std::ofstream(file) << text;
}

// Gives an empty string for a file that cannot be opened.
std::string readText(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(FolderVariables, EachFolderFollowsItsVariableOrTheDefault) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> set;
        fs::path data, config, state, cache, documents;
    };
    // The documents folder takes its variable as it stands, while the other four get vantaro
    // appended: /d becomes /d/vantaro, /docs stays /docs. Under the data root the names are plain
    // subfolders such as /r/config, even with XDG_CONFIG_HOME set to /c.
    const Case cases[] = {
        {"unset",
         {{"HOME", "/home/ann"}},
         "/home/ann/.local/share/vantaro",
         "/home/ann/.config/vantaro",
         "/home/ann/.local/state/vantaro",
         "/home/ann/.cache/vantaro",
         "/home/ann/Documents"},
        {"set",
         {{"HOME", "/home/ann"},
          {"XDG_DATA_HOME", "/d"},
          {"XDG_CONFIG_HOME", "/c"},
          {"XDG_STATE_HOME", "/s"},
          {"XDG_CACHE_HOME", "/k"},
          {"XDG_DOCUMENTS_DIR", "/docs"}},
         "/d/vantaro",
         "/c/vantaro",
         "/s/vantaro",
         "/k/vantaro",
         "/docs"},
        {"relative or empty values are ignored",
         {{"HOME", "/home/ann"},
          {"XDG_DATA_HOME", "share"},
          {"XDG_CONFIG_HOME", "./config"},
          {"XDG_STATE_HOME", "../state"},
          {"XDG_CACHE_HOME", ""},
          {"XDG_DOCUMENTS_DIR", "Documents"}},
         "/home/ann/.local/share/vantaro",
         "/home/ann/.config/vantaro",
         "/home/ann/.local/state/vantaro",
         "/home/ann/.cache/vantaro",
         "/home/ann/Documents"},
        {"the data root moves everything",
         {{"HOME", "/home/ann"}, {"XDG_CONFIG_HOME", "/c"}, {"VANTARO_DATA_ROOT", "/r"}},
         "/r/data",
         "/r/config",
         "/r/state",
         "/r/cache",
         "/r/documents"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* name : kVariables)
            ::unsetenv(name);
        for (auto [name, value] : c.set)
            ::setenv(name, value, 1);
        EXPECT_EQ(engine::Paths::persistentData(), c.data);
        EXPECT_EQ(engine::Paths::applicationData(), c.data) << "data is not kept in config";
        EXPECT_EQ(engine::Paths::configuration(), c.config);
        EXPECT_EQ(engine::Paths::state(), c.state);
        EXPECT_EQ(engine::Paths::temporaryCache(), c.cache);
        EXPECT_EQ(engine::Paths::documents(), c.documents);
    }
}

TEST_F(FolderVariables, ARelativeValueWarnsOnce) {
    ::setenv("HOME", "/home/ann", 1);
    // The table above sets this one empty, never relative: it has not warned yet.
    ::setenv("XDG_CACHE_HOME", "relative-cache-folder", 1);
    // The capture has to exist before the first lookup, since the second one adds no warning and
    // the count stays at 1.
    engine::LogCapture log;
    EXPECT_EQ(engine::Paths::temporaryCache(), fs::path("/home/ann/.cache/vantaro"));
    engine::Paths::temporaryCache();
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.containsPart("XDG_CACHE_HOME is not an absolute path and is ignored"));
}

TEST_F(FolderVariables, TheExplicitRootWinsOverTheVariable) {
    ::setenv("VANTARO_DATA_ROOT", "/r", 1);
    engine::Paths::setRoot("/explicit");
    EXPECT_EQ(engine::Paths::configuration(), fs::path("/explicit/config"));
    EXPECT_EQ(engine::Paths::state(), fs::path("/explicit/state"));
}

class FormerPreferences : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::setConsoleEnabled(false);
        // The process id keeps test processes that run at the same time in separate folders;
        // remove_all clears what a former run with the same id may have left.
        root_ = fs::temp_directory_path() / ("vantaro-paths-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        engine::Paths::setRoot(root_);
        // Drops values loaded by an earlier test. Files that a test writes after this are still
        // seen, because loading waits for the first lookup.
        engine::PlayerPrefs::reload();
    }
    void TearDown() override {
        engine::PlayerPrefs::reload();
        engine::Paths::setRoot({});
        fs::remove_all(root_);
    }
    fs::path formerFile() const { return root_ / "data" / "prefs.json"; }
    fs::path root_;
};

TEST_F(FormerPreferences, AreMovedToTheConfigFolderOnce) {
    writeText(formerFile(), R"({"name":{"type":"string","value":"old"}})");
    // This first lookup triggers the move, which is why the former file is gone two checks later.
    EXPECT_EQ(engine::PlayerPrefs::GetString("name"), "old");
    EXPECT_EQ(engine::PlayerPrefs::file(), root_ / "config" / "prefs.json");
    EXPECT_FALSE(fs::exists(formerFile()));
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    EXPECT_NE(readText(engine::PlayerPrefs::file()).find("old"), std::string::npos);

    // A file that turns up in the old place later does not replace the moved one.
    writeText(formerFile(), R"({"name":{"type":"string","value":"stray"}})");
    // Forces a fresh look at the disk. config/prefs.json exists by now, so the stray file is
    // neither read nor removed.
    engine::PlayerPrefs::reload();
    EXPECT_EQ(engine::PlayerPrefs::GetString("name"), "old");
    EXPECT_EQ(readText(formerFile()), R"({"name":{"type":"string","value":"stray"}})");
}

TEST_F(FormerPreferences, NeverOverwriteTheCurrentFile) {
    writeText(root_ / "config" / "prefs.json", R"({"name":{"type":"string","value":"new"}})");
    writeText(formerFile(), R"({"name":{"type":"string","value":"old"}})");
    EXPECT_EQ(engine::PlayerPrefs::GetString("name"), "new");
    EXPECT_TRUE(fs::exists(formerFile())) << "left alone";
    EXPECT_NE(readText(root_ / "config" / "prefs.json").find("new"), std::string::npos);
}

TEST_F(FormerPreferences, AFolderMovesWithItsFiles) {
    writeText(root_ / "old" / "presets" / "a.mlp", "a");
    // new/deep does not exist yet, so the move also has to create the missing parents.
    EXPECT_TRUE(engine::Paths::moveFromFormerPlace(root_ / "old" / "presets",
                                                   root_ / "new" / "deep" / "presets"));
    EXPECT_EQ(readText(root_ / "new" / "deep" / "presets" / "a.mlp"), "a");
    EXPECT_FALSE(fs::exists(root_ / "old" / "presets"));
    EXPECT_FALSE(engine::Paths::moveFromFormerPlace(root_ / "old" / "presets",
                                                    root_ / "new" / "deep" / "presets"))
        << "nothing left to move";
}

}  // namespace
