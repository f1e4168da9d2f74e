#pragma once

#include <map>

#include "engine/input/input_types.h"

struct SDL_Window;
union SDL_Event;
struct _SDL_GameController;

namespace engine {

// Turns SDL's events into device reports for Input: keys (with their repeats), typed and
// pending text, mouse buttons, the pointer (window coordinates scaled to the drawable's pixels,
// which differ on HiDPI displays), the wheel and game controllers through SDL's game-controller
// API. While it lives the clipboard is the system's.
class SdlInput {
  public:
    explicit SdlInput(SDL_Window* window);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    void handle(const SDL_Event& event);
    // Shows or hides the system cursor, and starts or stops text input, as Input asks.
    void syncCursor();
    // A point in window coordinates in the drawable's pixels; unscaled when a size is unknown.
    static Vec2 toCanvasPixels(Vec2 point, int windowWidth, int windowHeight, int drawableWidth,
                               int drawableHeight);

  private:
    void openController(int deviceIndex);
    void closeController(int instanceId);
    Vec2 pointer(int x, int y) const;

    SDL_Window* window_;
    bool controllers_ = false;
    bool cursorShown_ = true;
    bool textInput_ = false;
    TextInputRect textRect_;
    std::map<int, _SDL_GameController*> pads_;
};

}  // namespace engine
