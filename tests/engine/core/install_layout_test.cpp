/*
 * Checks where the program looks for its content and its navigation module, using small folder
 * trees made under the temporary folder. The places are passed in as data, so one test program can
 * act as an install, a build folder or a copied build. A search gives both the folder it found and
 * the places it looked in.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/navigation/nav_backend.h"

namespace {

namespace fs = std::filesystem;
using engine::Resources;

// A small disk: an install prefix, a checkout with its build folder, a copy of that build
// folder elsewhere, and folders that are there but hold no content.
class InstallLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        top_ = fs::temp_directory_path() / ("vantaro-install-layout-" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left.
        fs::remove_all(top_);
        content(top_ / "prefix/share/vantaro");
        fs::create_directories(top_ / "prefix/bin");
        content(top_ / "checkout/resources");
        fs::create_directories(top_ / "checkout/build");
        fs::create_directories(top_ / "copy/build");
        // This resources folder exists but has no catalog, so it must not count as content.
        fs::create_directories(top_ / "bare/resources/db");
        fs::create_directories(top_ / "bare/bin");
    }
    void TearDown() override { fs::remove_all(top_); }

    // Writes the one file that separates a content folder from an empty one here.
    static void content(const fs::path& folder) {
        fs::create_directories(folder / "catalog");
        std::ofstream(folder / "catalog/resources.tsv") << "path\tkind\n";
    }

    // The search of an executable in `exe`, built in the checkout's build folder.
    Resources::Search searchFrom(const std::string& exe, const std::string& chosen = "") const {
        Resources::Places places;
        // Left unset when nothing is chosen, because a choice that cannot be used ends the search
        // with nothing.
        if (!chosen.empty()) places.chosen = top_ / chosen;
        places.executableFolder = top_ / exe;
        // The same for every executable, so a copied build differs from the real one just by where
        // it sits.
        places.buildFolder = top_ / "checkout/build";
        places.checkoutResources = top_ / "checkout/resources";
        places.installedRelative = "../share/vantaro";
        return Resources::search(places);
    }

    fs::path top_;
};

TEST_F(InstallLayoutTest, FindsTheContentOfTheFolderTheExecutableSitsIn) {
    struct Case {
        const char* what;
        std::string exe;
        std::string chosen;
        std::string found;  // empty: none
    };
    const std::vector<Case> cases = {
        {"installed: the prefix's share folder", "prefix/bin", "", "prefix/share/vantaro"},
        {"in its build folder: the checkout", "checkout/build", "", "checkout/resources"},
        // A copied build never reads the checkout it was made from.
        {"a copied build folder: nothing", "copy/build", "", ""},
        {"a resources folder without content: nothing", "bare/bin", "", ""},
        {"chosen folder wins over the install", "prefix/bin", "checkout/resources",
         "checkout/resources"},
        // A wrong choice is an error, not a silent fall back to another content.
        {"chosen folder without content: nothing", "prefix/bin", "bare/resources", ""},
        {"chosen folder missing: nothing", "checkout/build", "absent", ""},
    };
    for (const Case& c : cases) {
        Resources::Search search = searchFrom(c.exe, c.chosen);
        // An empty expectation must become an empty path, since joining it to top_ would name the
        // top folder.
        EXPECT_EQ(search.found, c.found.empty() ? fs::path() : top_ / c.found) << c.what;
        EXPECT_FALSE(search.looked.empty()) << c.what;
    }
}

TEST_F(InstallLayoutTest, TheInstallIsPreferredAndEveryPlaceLookedInIsNamed) {
    // Now both the share folder and the resources folder of the prefix hold content, so the order
    // decides.
    content(top_ / "prefix/resources");
    EXPECT_EQ(searchFrom("prefix/bin").found, top_ / "prefix/share/vantaro");

    // The two places are relative to the executable's folder, copy/build, and the checkout is not
    // among them.
    Resources::Search none = searchFrom("copy/build");
    EXPECT_EQ(none.looked,
              (std::vector<fs::path>{top_ / "copy/share/vantaro", top_ / "copy/resources"}));
    EXPECT_EQ(searchFrom("checkout/build").looked.back(), top_ / "checkout/resources");
    EXPECT_EQ(searchFrom("prefix/bin", "absent").looked, std::vector<fs::path>{top_ / "absent"});
}

TEST_F(InstallLayoutTest, TheNavigationModuleIsBesideTheExecutableElseWhereAnInstallPutsIt) {
    const fs::path installed = top_ / "prefix/lib/vantaro/libvantaro_navigation.so";
    fs::create_directories(installed.parent_path());
    std::ofstream(installed) << "module";
    // Checked before the second file is made, as that one takes precedence from then on.
    EXPECT_EQ(engine::NavBackend::fileFor(top_ / "prefix/bin"), installed.string());

    const fs::path beside = top_ / "prefix/bin/libvantaro_navigation.so";
    std::ofstream(beside) << "module";
    EXPECT_EQ(engine::NavBackend::fileFor(top_ / "prefix/bin"), beside.string());

    // Neither place has the module, and the answer is still the path beside the executable. An
    // empty folder gives an empty name.
    EXPECT_EQ(engine::NavBackend::fileFor(top_ / "copy/build"),
              (top_ / "copy/build/libvantaro_navigation.so").string());
    EXPECT_EQ(engine::NavBackend::fileFor({}), "");
}

}  // namespace
