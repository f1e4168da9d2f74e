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
    // Every library but the font one stands in the folder.
    for (const engine::RuntimeLibrary& library : engine::runtimeLibraries())
        if (std::string(library.file) != "libSDL2_ttf-2.0.so.0")
            std::ofstream(folder / library.file) << "x";
    auto missing = engine::missingRuntimeLibraries({"/nonexistent", folder});
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(engine::missingLibraryLine(missing[0]),
              "The library libSDL2_ttf-2.0.so.0 is missing (install the package "
              "libsdl2-ttf-2.0-0): no text is drawn");
    EXPECT_EQ(engine::missingRuntimeLibraries({}).size(), engine::runtimeLibraries().size());
    fs::remove_all(folder);
}

TEST(RuntimeLibraries, TheInstalledOnesAreFoundWhereTheLoaderLooks) {
    engine::LogCapture log;
    engine::reportMissingRuntimeLibraries();
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u) << "the build machine has them all";
    EXPECT_EQ(engine::packageOf("libcurl.so.4"), "libcurl4");
    EXPECT_EQ(engine::packageOf("libvantaro-no-such.so.0"), "");
}

}  // namespace
