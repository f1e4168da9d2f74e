/*
 * Checks the reading of the list of mended screens, and the log that turns the screens open in
 * each frame into pictures and an index. No game runs: the tests pass screen names to afterFrame
 * by hand, and a small function takes the place of the screenshot. The log counts the frames a
 * screen stays open to decide when to picture it. Writing comes last, because the index is made
 * from the screens met until then and the listed ones that were not.
 */
#include "play_through/harness/screen_log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include <unistd.h>

namespace play_through {
namespace {

// A file that cannot be opened reads as empty text, so a missing index or picture fails the
// comparison that follows.
std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Reads the real list and not a sample, so a misspelt screen or an entry without a look added
// there fails here, with the warnings printed.
TEST(MendedScreensTest, TheTreesListNamesOnlyScreenTypesEachWithWhatToLookAt) {
    std::vector<std::string> warnings;
    const std::vector<MendedScreen> listed = mendedScreens(warnings);
    EXPECT_TRUE(warnings.empty()) << ::testing::PrintToString(warnings);
    EXPECT_FALSE(listed.empty());
}

TEST(MendedScreensTest, ALineWithoutAScreenTypeOrWithoutALookIsSkippedWithAWarning) {
    std::istringstream list(
        "# a comment\n"
        "\n"
        "CEO_FISIO   the buttons inside the window  \r\n"
        "CEO_FISSIO  a misspelt screen\n"
        "CEO_MARKET\n"
        "   HUD_CEO the Fast button\n");
    std::vector<std::string> warnings;
    const std::vector<MendedScreen> listed = readMendedScreens(list, warnings);
    // Asserted, not expected, because the lines below index into the result.
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].screen, "CEO_FISIO");
    EXPECT_EQ(listed[0].look, "the buttons inside the window");
    EXPECT_EQ(listed[1].screen, "HUD_CEO");
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("line 4"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("CEO_MARKET says nothing"), std::string::npos) << warnings[1];
}

class ScreenLogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("screen_log_test_" + std::to_string(::getpid()));
        // A picture left by an earlier run with the same process id would be kept by the log and
        // not saved again, so the folder starts empty.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    ScreenLog logSaving(std::vector<MendedScreen> mended) {
        return ScreenLog(folder, std::move(mended), [this](const std::string& path) {
            // Just the file name is recorded, as the folder differs from run to run. The file is
            // really written, so the log finds its own earlier picture in place when it saves the
            // settled one over it.
            saved.push_back(std::filesystem::path(path).filename().string());
            std::ofstream(path) << "png";
            return true;
        });
    }
    void open(ScreenLog& log, const std::vector<std::string>& screens, int frames,
              const std::string& step) {
        for (int i = 0; i < frames; ++i)
            log.afterFrame(screens, step);
    }

    std::filesystem::path folder;
    std::vector<std::string> saved;
};

TEST_F(ScreenLogTest, AScreenIsPicturedWhenShownAndAgainWhenItHasStoodOpenASecond) {
    ScreenLog log = logSaving({});
    const int shown = ScreenLog::kShownFrames, settled = ScreenLog::kSettledFrames;
    // Both screens stop one frame short of being pictured. HUD_CEO gets its missing frame next,
    // while the alert closes and loses its count.
    open(log, {"HUD_CEO", "CEO_ALERT"}, shown - 1, "day one");
    EXPECT_TRUE(saved.empty()) << "not laid out yet";
    open(log, {"HUD_CEO"}, 1, "day one");  // the alert closed before it was laid out
    EXPECT_EQ(saved, std::vector<std::string>{"HUD_CEO.png"});
    open(log, {"HUD_CEO"}, settled, "day one");
    EXPECT_EQ(saved, (std::vector<std::string>{"HUD_CEO.png", "HUD_CEO.png"}));
    // Had the alert kept its earlier frames, it would pass the threshold here and a third picture
    // would appear.
    open(log, {"HUD_CEO", "CEO_ALERT"}, shown - 1, "day two");
    EXPECT_EQ(saved.size(), 2u) << "the alert's count started again when it reopened";
    open(log, {"HUD_CEO", "CEO_ALERT"}, 3 * settled, "day two");
    EXPECT_EQ(saved, (std::vector<std::string>{"HUD_CEO.png", "HUD_CEO.png", "CEO_ALERT.png",
                                               "CEO_ALERT.png"}))
        << "each pictured once shown and once settled, no more";
}

TEST_F(ScreenLogTest, APictureAnotherPlaySavedIsKept) {
    std::ofstream(folder / "HUD_CEO.png") << "earlier";
    ScreenLog log = logSaving({});
    // Long enough for both the shown and the settled picture, and neither may replace the earlier
    // file.
    open(log, {"HUD_CEO"}, ScreenLog::kSettledFrames, "day one");
    EXPECT_TRUE(saved.empty());
    EXPECT_EQ(contentsOf(folder / "HUD_CEO.png"), "earlier");
}

TEST_F(ScreenLogTest, TheIndexTellsWhatToLookAtOnTheScreensMetAndHowToOpenTheOthers) {
    // Of the two listed screens one is met and one is not, and CEO_ALERT is met without being
    // listed, so the index has each kind of entry.
    ScreenLog log = logSaving({{"CEO_FISIO", "both buttons inside the window"},
                               {"CEO_MARKET", "the country picker by keys"}});
    open(log, {"CEO_FISIO"}, ScreenLog::kSettledFrames, "the physio");
    // Two frames are too few for a picture, so this entry ends after its step and names no file.
    open(log, {"CEO_ALERT"}, 2, "an alert");
    // Slashes and dots in the test's name become underscores, which keeps the index a single file
    // in the folder.
    ASSERT_TRUE(log.write("Seeds/Play.Through/0"));
    const std::string index = contentsOf(folder / "Seeds_Play_Through_0.md");
    EXPECT_NE(index.find("- CEO_FISIO (step \"the physio\"): CEO_FISIO.png\n"
                         "  - look: both buttons inside the window"),
              std::string::npos)
        << index;
    EXPECT_NE(index.find("- CEO_ALERT (step \"an alert\")\n"), std::string::npos) << index;
    EXPECT_LT(index.find("CEO_FISIO"), index.find("CEO_ALERT")) << "in the order met";
    EXPECT_NE(index.find("`vantaro --open-screen CEO_MARKET --screenshot CEO_MARKET.png`\n"
                         "  - look: the country picker by keys"),
              std::string::npos)
        << index;
}

}  // namespace
}  // namespace play_through
