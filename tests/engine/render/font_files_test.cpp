/*
 * Checks how FontFiles picks the regular, bold and fallback font files, through fontconfig or
 * through a list of folders. The fixture copies fonts found on the system into a temporary folder
 * and writes a fonts.conf naming just that folder, so a FontFinder built on it sees nothing else.
 * Two tests then give FontFiles::found folders that do not exist, so a hit must come from the
 * finder; another gives it the real folders but no fonts in the set-up, so a hit must come from
 * the folders. The last test uses the machine's own set-up.
 */
#include "engine/render/font_files.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/font_library.h"

namespace fs = std::filesystem;

namespace {

using namespace engine::render;

// A fontconfig set-up of its own: one folder that is none of the usual font folders.
class ShippedFonts : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time out of each other's folder.
        folder_ = fs::temp_directory_path() / ("vantaro-fonts-" + std::to_string(::getpid()));
        // An earlier run that was killed may have left its files, and copy_file fails on a target
        // that exists.
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "Fonts");
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Copies the found system fonts into the folder and writes a fonts.conf naming only it.
    fs::path configWith(const std::vector<fs::path>& fonts) {
        for (const fs::path& font : fonts)
            fs::copy_file(font, folder_ / "Fonts" / font.filename());
        fs::path config = folder_ / "fonts.conf";
        // The stream is a temporary, so the file is written out and closed before its path is
        // returned. The cache lies inside the folder too, so TearDown removes it with the rest.
        std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" +
                                     (folder_ / "Fonts").string() + "</dir><cachedir>" +
                                     (folder_ / "cache").string() + "</cachedir></fontconfig>\n";
        return config;
    }
    fs::path folder_;
};

TEST_F(ShippedFonts, AreFoundOutsideTheUsualFolders) {
    FontFiles system = FontFiles::inFolders(FontLibrary::defaultFontFolders(),
                                            FontLibrary::defaultFallbackFolders());
    ASSERT_FALSE(system.regular.empty());
    ASSERT_FALSE(system.bold.empty());
    if (system.fallback.empty()) GTEST_SKIP() << "fonts-droid-fallback is not installed";
    FontFinder finder(configWith({system.regular, system.bold, system.fallback}));

    // No folder is searched by name: fontconfig alone finds all three.
    FontFiles files = FontFiles::found(finder, {"/nonexistent"}, {"/nonexistent"});
    EXPECT_EQ(files.regular, folder_ / "Fonts" / "DejaVuSans.ttf");
    EXPECT_EQ(files.bold, folder_ / "Fonts" / "DejaVuSans-Bold.ttf");
    EXPECT_EQ(files.fallback, folder_ / "Fonts" / "DroidSansFallbackFull.ttf");

    auto han = finder.match("sans-serif", U"中");
    ASSERT_TRUE(han);
    EXPECT_TRUE(han->holdsAll);
    EXPECT_EQ(han->file, files.fallback) << "the only face with Chinese letters";
}

TEST_F(ShippedFonts, WithoutABoldOrAnEastAsianFaceOnlyTheRegularIsTaken) {
    FontFiles system = FontFiles::inFolders(FontLibrary::defaultFontFolders(), {});
    ASSERT_FALSE(system.regular.empty());
    FontFinder finder(configWith({system.regular}));
    // fontconfig answers a request with the nearest face it has, so asking for a bold or a Chinese
    // face here can still bring up the regular one; found has to turn that answer down.
    FontFiles files = FontFiles::found(finder, {"/nonexistent"}, {"/nonexistent"});
    EXPECT_EQ(files.regular, folder_ / "Fonts" / "DejaVuSans.ttf");
    EXPECT_TRUE(files.bold.empty()) << "the regular face is not taken for the bold one";
    EXPECT_TRUE(files.fallback.empty()) << "a face without the letters is no fallback";
}

TEST_F(ShippedFonts, NoFontAtAllFallsBackToTheFolders) {
    // With no fonts to copy the configuration is still valid and its folder exists, but is empty.
    FontFinder finder(configWith({}));
    EXPECT_FALSE(finder.match("sans-serif", U"A"));
    FontFiles files = FontFiles::found(finder, FontLibrary::defaultFontFolders(),
                                       FontLibrary::defaultFallbackFolders());
    EXPECT_EQ(files.regular.filename(), "DejaVuSans.ttf");
    FontFinder broken(folder_ / "no-such.conf");
    EXPECT_FALSE(broken.match("sans-serif", U"A")) << "an unreadable set-up finds nothing";
}

TEST(SystemFonts, FontconfigKnowsTheGamesFaces) {
    FontFinder finder;
    auto regular = finder.match("DejaVu Sans:regular", U"Añ¿▲жế");
    ASSERT_TRUE(regular);
    EXPECT_TRUE(regular->holdsAll);
    EXPECT_FALSE(regular->bold);
    FontLibrary fonts;
    EXPECT_TRUE(fonts.available());
}

}  // namespace
