#include "app/game_app.h"

#include "app/game_session.h"

namespace vantaro {

int runGame(const LaunchOptions& options) {
    GameSession session;
    if (!session.start(options)) return 1;
    while (!session.quitRequested()) {
        if (options.frames && session.framesRun() >= *options.frames) break;
        session.frame();
    }
    return session.finish();
}

}  // namespace vantaro
