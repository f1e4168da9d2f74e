#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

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
        root_ = fs::temp_directory_path() / ("vantaro-engine-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        engine::Paths::setRoot(root_);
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

TEST_F(ServicesTest, DamagedPreferencesFileIsIgnoredWithAWarning) {
    fs::create_directories(engine::PlayerPrefs::file().parent_path());
    { std::ofstream(engine::PlayerPrefs::file()) << "{ not json"; }
    engine::LogCapture cap;
    EXPECT_EQ(engine::PlayerPrefs::GetString("any", "fallback"), "fallback");
    EXPECT_EQ(cap.count(engine::LogLevel::Warning), 1u);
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
    EXPECT_EQ(engine::Resources::loadText("db/parts").value_or(""), "first\nsecond\n");
    engine::Resources::setRoot({});
}
