#pragma once

#include <memory>

#include "app/launch_options.h"

namespace engine {
class SdlBackendBase;
}

namespace vantaro {

// The game started in this process: a back end (a window, or headless), the game's content and
// the first scene (or one screen alone), then frames as the caller asks for them. The
// executable's loop and the play-through tests share it.
class GameSession {
  public:
    GameSession();
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Sets the data root and the seed, starts the back end, registers the content and loads the
    // first scene; false (with an error line) when no back end could be started.
    bool start(const LaunchOptions& options);
    // One frame of the runtime, headless at a fixed `kHeadlessFrameSeconds`.
    static constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;
    void frame();
    int framesRun() const { return frames_; }
    bool quitRequested() const;
    bool headless() const { return headless_; }
    engine::SdlBackendBase* backend() const { return backend_.get(); }

    // Saves the screenshot asked for (the last frame), quits the runtime and takes the back end
    // down; the exit status: 1 when the screen asked for or the screenshot failed. Called once;
    // the destructor calls it when the caller did not.
    int finish();

  private:
    std::unique_ptr<engine::SdlBackendBase> backend_;
    LaunchOptions options_;
    bool headless_ = false;
    bool started_ = false;
    int frames_ = 0;
    int status_ = 0;
};

}  // namespace vantaro
