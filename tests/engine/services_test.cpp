/*
 * Exercises the engine's process-wide services against files in a throwaway folder: stored
 * preferences, data folders, text resources and random numbers. The fixture points the data root
 * at an empty place before each of its tests, and reload() plays the part of a program restart by
 * sending the next read back to disk. The preference tests save or plant a file, reload, then
 * check both the value a read gives and the warnings logged. The resource root and the random
 * source are shared by the process as well, so a test that swaps one sets it again before it ends.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/paths.h"
#include "engine/core/preferences.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine_fixture.h"

namespace fs = std::filesystem;

class ServicesTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test programs that run side by side apart; tests within one process
        // use the same folder one after another.
        root_ = fs::temp_directory_path() / ("vantaro-engine-" + std::to_string(::getpid()));
        // A run that died before TearDown may have left files under a process id now in use again,
        // and its preferences would leak into this test.
        fs::remove_all(root_);
        engine::Paths::setRoot(root_);
        // Has to follow setRoot: values held in memory from an earlier test are dropped, and the
        // next read looks under the new root.
        engine::PlayerPrefs::reload();
    }
    void TearDown() override {
        engine::PlayerPrefs::reload();
        engine::Paths::setRoot({});
        fs::remove_all(root_);
        EngineTest::TearDown();
    }
    fs::path root_;
};

TEST_F(ServicesTest, PreferencesSurviveARestart) {
    engine::PlayerPrefs::SetString("name", "Zanth");
    engine::PlayerPrefs::SetInt("volume", 7);
    engine::PlayerPrefs::SetFloat("scale", 0.25f);
    engine::PlayerPrefs::SetString("gone", "x");
    // Deleted before the save, so the key must be missing from the file as well as from memory.
    engine::PlayerPrefs::DeleteKey("gone");
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    engine::PlayerPrefs::reload();
    EXPECT_EQ(engine::PlayerPrefs::GetString("name"), "Zanth");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("volume"), 7);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("scale"), 0.25f);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("gone"));
    // A key read as another type gives the fallback.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("name", -1), -1);
}

// Plants raw bytes as the preferences file. The folder is made first because a stream does not
// create folders. Binary mode keeps the bytes as given, and the temporary stream closes at the end
// of its statement, so the file is complete on return.
void writePrefsFile(const std::string& text) {
    fs::create_directories(engine::PlayerPrefs::file().parent_path());
    std::ofstream(engine::PlayerPrefs::file(), std::ios::binary) << text;
}

// Gives the bytes of a file, or an empty string when it cannot be opened, so a missing copy shows
// up as a mismatch with its non-empty text.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(ServicesTest, DamagedPreferencesFilesAreEachKeptAndThenReplaced) {
    // Three kinds of damage: text that does not parse, valid JSON that is an array and not an
    // object, and bytes that are not UTF-8.
    const std::vector<std::string> damaged = {"{ not json", "[1, 2]", "\xff\xfe"};
    const fs::path file = engine::PlayerPrefs::file();
    const std::vector<fs::path> copies = {file.string() + ".damaged", file.string() + ".damaged.2",
                                          file.string() + ".damaged.3"};
    for (size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(i);
        writePrefsFile(damaged[i]);
        engine::PlayerPrefs::reload();
        // Started after reload, so the single warning counted below has to come from the first
        // read: that is when the file is opened.
        engine::LogCapture cap;
        EXPECT_EQ(engine::PlayerPrefs::GetString("any", "fallback"), "fallback");
        EXPECT_EQ(cap.count(engine::LogLevel::Warning), 1u);
        EXPECT_TRUE(cap.containsPart("kept as " + copies[i].string()));
        // Saving puts a good file where the damaged one was. The next round damages it again and
        // must find a name not yet taken.
        engine::PlayerPrefs::SetInt("fresh", 1);
        EXPECT_TRUE(engine::PlayerPrefs::Save());
    }
    // Compared after the last round, so a later copy written over an earlier one is caught.
    for (size_t i = 0; i < damaged.size(); ++i)
        EXPECT_EQ(slurp(copies[i]), damaged[i]);
}

TEST_F(ServicesTest, PreferencesFileThatCannotBeReadIsNotReplaced) {
    // A folder in the file's place cannot be read, whoever runs the test.
    fs::create_directories(engine::PlayerPrefs::file());
    engine::LogCapture cap;
    EXPECT_EQ(engine::PlayerPrefs::GetInt("any", 3), 3);
    EXPECT_TRUE(cap.containsPart("cannot be read"));
    engine::PlayerPrefs::SetInt("any", 4);
    EXPECT_FALSE(engine::PlayerPrefs::Save());
    EXPECT_TRUE(fs::is_directory(engine::PlayerPrefs::file()));
}

TEST_F(ServicesTest, WrongPreferenceRecordsWarnOnceAndGiveTheDefault) {
    writePrefsFile(R"({
        "notARecord": 5,
        "noValue": {"type": "string"},
        "numberAsText": {"type": "string", "value": 5},
        "textAsInt": {"type": "int", "value": "7"},
        "hugeInt": {"type": "int", "value": 1e300},
        "fractionInt": {"type": "int", "value": 2.5},
        "bigInt": {"type": "int", "value": 3000000000},
        "hugeFloat": {"type": "float", "value": 1e300},
        "textAsFloat": {"type": "float", "value": "0.5"},
        "typeIsNumber": {"type": 1, "value": 1},
        "wholeFloatInt": {"type": "int", "value": 12.0},
        "goodFloat": {"type": "float", "value": 2}
    })");
    engine::PlayerPrefs::reload();
    using P = engine::PlayerPrefs;
    struct Case {
        const char* key;
        // True when the read gives what the row expects: the fallback, or for wholeFloatInt and
        // goodFloat the stored number in the asked type.
        std::function<bool()> givesDefault;
        bool warns;
    };
    // bigInt lies above 2147483647, the largest 32-bit int, and 1e300 above the largest float,
    // about 3.4e38, so neither converts. 2.5 would lose its fraction, while 12.0 becomes 12
    // without loss. An absent key is no error and stays silent.
    const std::vector<Case> cases = {
        {"notARecord", [] { return P::GetString("notARecord", "d") == "d"; }, true},
        {"noValue", [] { return P::GetString("noValue", "d") == "d"; }, true},
        {"numberAsText", [] { return P::GetString("numberAsText", "d") == "d"; }, true},
        {"textAsInt", [] { return P::GetInt("textAsInt", -1) == -1; }, true},
        {"hugeInt", [] { return P::GetInt("hugeInt", -1) == -1; }, true},
        {"fractionInt", [] { return P::GetInt("fractionInt", -1) == -1; }, true},
        {"bigInt", [] { return P::GetInt("bigInt", -1) == -1; }, true},
        {"hugeFloat", [] { return P::GetFloat("hugeFloat", -1.0f) == -1.0f; }, true},
        {"textAsFloat", [] { return P::GetFloat("textAsFloat", -1.0f) == -1.0f; }, true},
        {"typeIsNumber", [] { return P::GetInt("typeIsNumber", -1) == -1; }, true},
        {"wholeFloatInt", [] { return P::GetInt("wholeFloatInt", -1) == 12; }, false},
        {"goodFloat", [] { return P::GetFloat("goodFloat", -1.0f) == 2.0f; }, false},
        {"missing", [] { return P::GetString("missing", "d") == "d"; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        engine::LogCapture cap;
        // Starts false so that a read which throws fails the next check too.
        bool result = false;
        EXPECT_NO_THROW(result = c.givesDefault());
        EXPECT_TRUE(result);
        EXPECT_NO_THROW(c.givesDefault());  // a second read does not warn again
        EXPECT_EQ(cap.count(engine::LogLevel::Warning), c.warns ? 1u : 0u);
        if (c.warns) {
            EXPECT_TRUE(cap.containsPart(c.key));
        }
    }
}

TEST_F(ServicesTest, FoldersLieUnderTheDataRoot) {
    for (const fs::path& p : {engine::Paths::documents(), engine::Paths::persistentData(),
                              engine::Paths::applicationData(), engine::Paths::temporaryCache()})
        EXPECT_EQ(p.parent_path(), root_);
}

TEST_F(ServicesTest, MissingResourceIsNoneWithAWarning) {
    engine::LogCapture cap;
    EXPECT_FALSE(engine::Resources::loadText("no/such/resource").has_value());
    EXPECT_TRUE(cap.containsPart("no/such/resource"));
}

TEST(RandomRanges, StayWithinTheirBounds) {
    engine::Random::seed(1234);
    bool sawLow = false, sawTopMinusOne = false;
    // With three possible values, 2000 draws make it practically impossible to miss one, and the
    // fixed seed repeats the same draws on each run. The int range leaves out its top, the float
    // range may reach it.
    for (int i = 0; i < 2000; ++i) {
        int v = engine::Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawLow |= v == 0;
        sawTopMinusOne |= v == 2;
        float f = engine::Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawLow && sawTopMinusOne);
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
    // A reversed range gives its first argument, as an empty one does.
    EXPECT_EQ(engine::Random::Range(5, 2), 5);
    EXPECT_EQ(engine::Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomRanges, ScriptedSourceReplaysItsDraws) {
    auto scripted = std::make_unique<engine::ScriptedRandomSource>();
    scripted->pushInt(4);
    scripted->pushFloat(0.75f);
    engine::Random::setSource(std::move(scripted));
    EXPECT_EQ(engine::Random::Range(0, 10), 4);
    EXPECT_EQ(engine::Random::Range(0.0f, 1.0f), 0.75f);
    EXPECT_EQ(engine::Random::Range(3, 10), 3);  // dry: the bottom of the range
    engine::Random::seed(1);
}

TEST_F(ServicesTest, FolderResourceJoinsItsTextsInNameOrder) {
    fs::path res = root_ / "res";
    fs::create_directories(res / "db" / "parts");
    { std::ofstream(res / "db" / "parts" / "20_b.txt") << "second"; }
    { std::ofstream(res / "db" / "parts" / "10_a.txt") << "first\n"; }
    { std::ofstream(res / "db" / "parts" / "notes.md") << "ignored"; }
    engine::Resources::setRoot(res);
    EXPECT_TRUE(engine::Resources::exists("db/parts"));
    // The files were written in reverse name order, so joining by age would put second first. The
    // first text already ends in a newline and gets no other; the second lacks one and gains it.
    // notes.md is left out.
    EXPECT_EQ(engine::Resources::loadText("db/parts").value_or(""), "first\nsecond\n");
    // The fixture's TearDown does not touch the resource root, so it is put back here, before the
    // folder it points to is deleted.
    engine::Resources::setRoot({});
}
