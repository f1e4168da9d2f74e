#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/backend.h"
#include "engine/core/color.h"
#include "engine/platform/display_settings.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu_service.h"
#include "engine/render/texture.h"
#include "engine/render/world_frame.h"

struct SDL_Window;

namespace engine {

namespace render {
class FontLibrary;
class Renderer;
}  // namespace render

class HeadlessGlContext;
class SdlInput;

// Adds what is drawn over the world to the frame's list, for a target of width x height pixels.
using CanvasPass = std::function<void(render::DrawList& list, int width, int height)>;

// Shared by the two back ends: the fonts, the renderer (none when no GL context could be made:
// then nothing is drawn), the clear colour and the canvas passes called in order each frame.
// A frame draws the cameras with a target texture, then those of the window (each by depth),
// then the canvases. While it draws, it is the world's GPU service.
class SdlBackendBase : public Backend, public GpuService {
  public:
    SdlBackendBase();
    ~SdlBackendBase() override;
    int addCanvasPass(CanvasPass pass);
    void removeCanvasPass(int handle);
    void setClearColor(const Color& color) { clearColor_ = color; }
    const Color& clearColor() const { return clearColor_; }
    // The frame's draw list: every canvas pass in order for the current size.
    void collectCanvasPasses(render::DrawList& list) const;
    // False when frames cannot be drawn (no GL context); a back end that starts drawing on
    // demand starts it here.
    bool drawing() { return startDrawing(); }
    // The renderer, none without drawing.
    const render::Renderer* renderer() const { return renderer_.get(); }
    render::Renderer* renderer() {
        startDrawing();
        return renderer_.get();
    }

    // Makes now what the first drawn frame would make first: the drawing context where it is
    // made on demand, the renderer and the canvas's shaders, leaving the target cleared. For a
    // start that will draw, so its first frame is an ordinary one; false without drawing.
    bool prepareDrawing();
    // Makes now what the world pass's first highlight would make (see Renderer::prepareWorld),
    // for a start that will play in what it draws; false without drawing.
    bool prepareWorldStates();

    // The fonts text is drawn with; none when they could not be opened.
    render::FontLibrary* fonts() const { return fonts_.get(); }

    bool renderCamera(Camera& camera) override;
    bool readTarget(const RenderTexture* target, Texture& out) override;
    // The world pass alone: every enabled camera into its target or the window.
    void drawCameras(int width, int height);
    int width() const override { return width_; }
    int height() const override { return height_; }

    // Applies resolution, full-screen mode, vertical sync and frame-rate limit to the window;
    // without a window (headless) they are only stored.
    virtual void applyDisplaySettings(const DisplaySettings& settings) { settings_ = settings; }
    // The settings last applied.
    const DisplaySettings& displaySettings() const { return settings_; }
    // The size of the display the window is on; none without a window.
    virtual std::optional<DisplaySize> displaySize() const { return std::nullopt; }
    // The display's modes in its own order; none without a window.
    virtual std::vector<DisplaySize> displayModes() const { return {}; }

  protected:
    // Opens the fonts and lets layout measure with them.
    void startFonts();
    // Starts the renderer on the current GL context; false (with a warning) when it cannot.
    bool startRenderer();
    void stopRenderer();
    // The world pass and the canvas pass into the bound framebuffer of `width` x `height`.
    void drawFrame(int width, int height);
    // The canvas pass alone, over what the bound framebuffer holds.
    void drawCanvases(int width, int height);
    // Writes `frame` to `path` as PNG; false, with the reason logged, when it cannot.
    static bool writeScreenshot(const Texture& frame, const std::string& path);
    // Makes the GL context current with the window's framebuffer bound; false without one.
    virtual bool makeContextCurrent() { return false; }
    // True when the renderer runs, starting it first where a back end starts it on demand.
    virtual bool startDrawing() { return renderer_ != nullptr; }

    DisplaySettings settings_;
    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<render::FontLibrary> fonts_;
    std::unique_ptr<render::Renderer> renderer_;

  private:
    void collectCanvasPasses(render::DrawList& list, int width, int height) const;
    // The canvas pass's commands into `frameList_`, less what its opaque parts hide, and what
    // they cover into `covered_`.
    void collectCanvases(int width, int height);
    void releaseWorldFrame();
    std::vector<std::pair<int, CanvasPass>> passes_;
    int nextPass_ = 1;
    Color clearColor_{24 / 255.0f, 26 / 255.0f, 33 / 255.0f, 1};
    render::DrawList frameList_;
    std::vector<render::Rect> covered_;
    render::WorldFrame worldFrame_;
};

// Draws into a framebuffer object of an EGL context on Mesa's surfaceless platform; needs no
// display. Frames are drawn only when one is saved, and the context is made on the first
// drawing, so a run that saves nothing never pays for it.
class HeadlessBackend : public SdlBackendBase {
  public:
    // None only for a size of zero or less; without a GL context it runs on without drawing.
    static std::unique_ptr<HeadlessBackend> create(int width, int height);
    ~HeadlessBackend() override;
    // Reads only the quit that SDL makes of SIGINT and SIGTERM, so a headless run can be stopped.
    void pollEvents() override;
    void present() override {}
    bool saveScreenshot(const std::string& path) override;
    // Off: no frame of this run will be saved, so cameras and targets are not drawn and no
    // context is made until a frame is saved after all. On by default.
    void setDrawingBeforeSave(bool on) { drawingBeforeSave_ = on; }
    // True once the GL context has been made.
    bool hasContext() const { return gl_ != nullptr; }
    // Draws the frame as it stands and waits until it is done; false without drawing.
    bool renderFrame();
    // Draws the frame as it stands and reads it back, top row first; false without drawing.
    bool capture(Texture& frame);
    // Draws the canvas pass alone over the last frame and waits until it is done; false
    // without drawing.
    bool renderCanvases();

    bool renderCamera(Camera& camera) override;
    bool readTarget(const RenderTexture* target, Texture& out) override;

  protected:
    bool makeContextCurrent() override;
    bool startDrawing() override;

  private:
    std::unique_ptr<HeadlessGlContext> gl_;
    bool contextTried_ = false;
    bool drawingBeforeSave_ = true;
};

// A real window with SDL2's OpenGL context; closing it asks the runtime to quit.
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
    std::vector<DisplaySize> displayModes() const override;
    // F11 or Alt+Return pressed: the player asks to switch between full screen and a window.
    void onFullScreenToggleAsked(std::function<void()> asked) { toggleAsked_ = std::move(asked); }
    // The player resized the window (not full screen) to that size.
    void onResizedByThePlayer(std::function<void(int width, int height)> resized) {
        resized_ = std::move(resized);
    }
    // Shows the picture (PNG or JPEG file) as the window's icon; false, with a warning, when it
    // cannot be read.
    bool setIcon(const std::filesystem::path& picture);
    // Held: the end of a frame shows nothing, and `showFrame` shows the frame as it stands; for a
    // driver that picks the frames it shows. Off by default.
    void holdFrames(bool held) { held_ = held; }
    // Draws the frame and swaps it onto the window, without the frame-rate limit's wait; false
    // without drawing.
    bool showFrame();

  protected:
    bool makeContextCurrent() override;

  private:
    void drawableSize(int& width, int& height) const;
    bool held_ = false;
    SDL_Window* window_ = nullptr;
    void* glContext_ = nullptr;
    unsigned long long lastShownMs_ = 0;
    std::vector<std::function<void(const void*)>> listeners_;
    std::function<void()> toggleAsked_;
    std::function<void(int, int)> resized_;
    std::unique_ptr<SdlInput> input_;
};

}  // namespace engine
