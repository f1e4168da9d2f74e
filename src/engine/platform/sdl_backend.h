#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/backend.h"
#include "engine/platform/display_settings.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

using DrawCallback = std::function<void(SDL_Renderer*, int width, int height)>;

// Shared by the two SDL back ends: a renderer, draw layers called in order each frame.
class SdlBackendBase : public Backend {
  public:
    ~SdlBackendBase() override;
    int addDrawLayer(DrawCallback callback);
    void removeDrawLayer(int handle);
    SDL_Renderer* renderer() const { return renderer_; }
    int width() const override { return width_; }
    int height() const override { return height_; }

    // Applies resolution, full-screen mode, vertical sync and frame-rate limit to the window;
    // without a window (headless) they are only stored.
    virtual void applyDisplaySettings(const DisplaySettings& settings) { settings_ = settings; }
    // The settings last applied.
    const DisplaySettings& displaySettings() const { return settings_; }
    // The size of the display the window is on; none without a window.
    virtual std::optional<DisplaySize> displaySize() const { return std::nullopt; }

  protected:
    void drawFrame();
    DisplaySettings settings_;
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0;
    int height_ = 0;

  private:
    std::vector<std::pair<int, DrawCallback>> layers_;
    int nextLayer_ = 1;
};

// Draws into an off-screen surface with SDL's software renderer; needs no display.
class HeadlessBackend : public SdlBackendBase {
  public:
    static std::unique_ptr<HeadlessBackend> create(int width, int height);
    ~HeadlessBackend() override;
    void pollEvents() override {}
    void present() override;
    bool saveScreenshot(const std::string& path) override;

  private:
    SDL_Surface* surface_ = nullptr;
};

// A real window; closing it asks the runtime to quit.
class WindowBackend : public SdlBackendBase {
  public:
    // None (with a warning) when no window can be opened, e.g. without a display.
    static std::unique_ptr<WindowBackend> create(const std::string& title, int width, int height);
    ~WindowBackend() override;
    void pollEvents() override;
    void present() override;
    bool saveScreenshot(const std::string& path) override;
    // Raw SDL events reach these listeners (the input layer subscribes here).
    void addEventListener(std::function<void(const void* sdlEvent)> listener);
    void applyDisplaySettings(const DisplaySettings& settings) override;
    std::optional<DisplaySize> displaySize() const override;

  private:
    SDL_Window* window_ = nullptr;
    unsigned long long lastShownMs_ = 0;
    std::vector<std::function<void(const void*)>> listeners_;
};

}  // namespace engine
