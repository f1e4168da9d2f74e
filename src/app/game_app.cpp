#include "app/game_app.h"

#include "app/game_session.h"
#include "engine/core/log_file.h"
#include "engine/core/paths.h"
#include "engine/core/runtime_libraries.h"

namespace vantaro {

int runGame(const LaunchOptions& options) {
    // The log file lies in the data root too, so it is chosen before anything is logged.
    if (!options.dataRoot.empty()) engine::Paths::setRoot(options.dataRoot);
    engine::LogFile logFile(engine::Paths::state() / "vantaro.log");
    engine::recordCrashesInLogFile();
    engine::reportMissingRuntimeLibraries();
    GameSession session;
    if (!session.start(options)) return 1;
    while (!session.quitRequested()) {
        if (options.frames && session.framesRun() >= *options.frames) break;
        session.frame();
    }
    return session.finish();
}

}  // namespace vantaro
