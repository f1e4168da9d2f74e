/*
 * Checks the search for the libraries the engine needs at run time and the lines that name a
 * missing one with its package. One test searches a temporary folder of dummy files, the other the
 * machine itself.
 */
#include "engine/core/runtime_libraries.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace {

TEST(RuntimeLibraries, AMissingOneIsNamedWithItsPackage) {
    const fs::path folder =
        fs::temp_directory_path() / ("vantaro-libs-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Every library but the PNG one stands in the folder.
    for (const engine::RuntimeLibrary& library : engine::runtimeLibraries())
        if (std::string(library.file) != "libpng16.so.16")
            std::ofstream(folder / library.file) << "x";
    // Files of one letter are enough, as the search goes by name and loads nothing. A folder that
    // does not exist is passed over, and the next one is still searched.
    auto missing = engine::missingRuntimeLibraries({"/nonexistent", folder});
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(engine::missingLibraryLine(missing[0]),
              "The library libpng16.so.16 is missing (install the package libpng16-16): no PNG "
              "pictures are loaded");
    // With no folders to search, each library in the list counts as missing.
    EXPECT_EQ(engine::missingRuntimeLibraries({}).size(), engine::runtimeLibraries().size());
    fs::remove_all(folder);
}

TEST(RuntimeLibraries, TheInstalledOnesAreFoundWhereTheLoaderLooks) {
    engine::LogCapture log;
    engine::reportMissingRuntimeLibraries();
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u) << "the build machine has them all";
    EXPECT_EQ(engine::packageOf("libcurl.so.4"), "libcurl4");
    // An unknown library gives an empty package name.
    EXPECT_EQ(engine::packageOf("libvantaro-no-such.so.0"), "");
}

}  // namespace
