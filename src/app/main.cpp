/*
 * Parses the command line, answers the options that only print something, checks that the content
 * is there and hands over to runGame, whose result becomes the exit status. A bad command line
 * exits with 2, missing content with 1.
 */
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/launch_options.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/resources.h"
#include "preview/screen_preview.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = vantaro::parseLaunchOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "vantaro: %s\n%s", parsed.error.c_str(), vantaro::launchUsage());
        return 2;
    }
    // The printing options are answered before the content is looked for; with several given, help
    // beats version and version beats the list.
    if (parsed.options.help) {
        std::fputs(vantaro::launchUsage(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::printf("vantaro %s\n", engine::Application::version().c_str());
        return 0;
    }
    if (parsed.options.listScreens) {
        for (const std::string& name : vantaro::openableScreens())
            std::printf("%s\n", name.c_str());
        return 0;
    }
    // Without its content the game would start empty: it says where it looked and stops.
    if (std::string missing = engine::Resources::missingContent(); !missing.empty()) {
        engine::Log::error(missing);
        return 1;
    }
    return vantaro::runGame(parsed.options);
}
