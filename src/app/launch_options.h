#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantaro {

struct LaunchOptions {
    bool headless = false;
    std::optional<int> frames;
    std::optional<uint32_t> seed;
    std::string screenshot;
    std::string dataRoot;
    // A screen type opened over the main scene before the frames run.
    std::string openScreen;
    // The window's or off-screen frame's size in pixels; none for the default.
    std::optional<int> width, height;
    // --fullscreen or --windowed: wins over the saved display option for this run (a --size
    // without either opens a window of that size).
    std::optional<bool> fullScreen;
    bool help = false;
    // Print the game's name and version.
    bool version = false;
    // Print the screen types --open-screen opens, one a line.
    bool listScreens = false;
};

struct ParseResult {
    LaunchOptions options;
    std::string error;  // empty when the command line was understood
};

ParseResult parseLaunchOptions(const std::vector<std::string>& args);
const char* launchUsage();

}  // namespace vantaro
