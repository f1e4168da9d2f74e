/*
 * Draws frames through one shared renderer, either into an off-screen framebuffer or into an SDL
 * window. The base class gathers the interface into a draw list, draws the cameras with what the
 * interface covers left out, then lays the list on top. The two back ends supply the GL context
 * behind two virtual hooks, one that starts drawing and one that makes the context current. The
 * headless one makes its context at the first drawing, the window one while it is created. Without
 * a context both keep running and the drawing calls return false or do nothing. Fonts start before
 * the renderer, which is given them, and the renderer is stopped before its context goes.
 */
#include "engine/platform/sdl_backend.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/headless_gl.h"
#include "engine/platform/sdl_input.h"
#include "engine/platform/sdl_library.h"
#include "engine/render/canvas_occlusion.h"
#include "engine/render/font_library.h"
#include "engine/render/gl_api.h"
#include "engine/render/image_codec.h"
#include "engine/render/renderer.h"
#include "engine/render/text_metrics.h"
#include "engine/ui/immediate_gui.h"
#include "engine/world/camera.h"
#include "engine/world/world_gather.h"

namespace engine {

SdlBackendBase::SdlBackendBase() = default;

// Uninstalls again here because a headless back end is installed before it has a renderer and may
// never start one. The text metrics are global, so they are reset only while they still point at
// these fonts; another back end's fonts stay in use.
SdlBackendBase::~SdlBackendBase() {
    GpuService::uninstall(this);
    if (fonts_ && &render::textMetrics() == fonts_.get()) render::setTextMetrics(nullptr);
}

// Handles count up from 1 and are not reused after a removal, so an old handle cannot remove a
// newer pass. Passes run in the order they were added.
int SdlBackendBase::addCanvasPass(CanvasPass pass) {
    int handle = nextPass_++;
    passes_.emplace_back(handle, std::move(pass));
    return handle;
}

// A handle that is unknown or already removed matches nothing and leaves the list as it is.
void SdlBackendBase::removeCanvasPass(int handle) {
    passes_.erase(std::remove_if(passes_.begin(), passes_.end(),
                                 [handle](auto& p) { return p.first == handle; }),
                  passes_.end());
}

// Uses the stored size, whereas a drawn frame passes the size of the framebuffer it draws into.
void SdlBackendBase::collectCanvasPasses(render::DrawList& list) const {
    collectCanvasPasses(list, width_, height_);
}

void SdlBackendBase::collectCanvasPasses(render::DrawList& list, int width, int height) const {
    // A pass may add or remove passes while it runs; this frame runs the ones it started with.
    auto passes = passes_;
    // A pass removed by an earlier one in the same frame still runs here from the copy, so what it
    // captured has to live until the frame's passes are done.
    for (auto& [handle, pass] : passes)
        pass(list, width, height);
}

// Has to run before startRenderer(), which hands `fonts_` to the renderer. When the fonts are not
// available the object is still kept, but layout goes on with the metrics it had.
void SdlBackendBase::startFonts() {
    fonts_ = std::make_unique<render::FontLibrary>();
    if (fonts_->available()) render::setTextMetrics(fonts_.get());
}

// Needs a current GL context. The window back end becomes the GPU service only here, once a
// renderer exists; the headless one already is by then.
bool SdlBackendBase::startRenderer() {
    renderer_ = render::Renderer::create(fonts_.get());
    if (renderer_) GpuService::install(this);
    return renderer_ != nullptr;
}

// Uninstalled first, so no GPU request arrives between the renderer's end and the back end's. Both
// destructors call this with the context made current.
void SdlBackendBase::stopRenderer() {
    GpuService::uninstall(this);
    renderer_.reset();
}

// The checks run in this order because a successful startDrawing() is what makes `renderer_` valid
// for the calls below.
bool SdlBackendBase::prepareDrawing() {
    if (!startDrawing() || !makeContextCurrent()) return false;
    renderer_->beginFrame();
    renderer_->prepareCanvas(width_, height_);
    renderer_->drawWorld(width_, height_, clearColor_);
    return true;
}

bool SdlBackendBase::prepareWorldStates() {
    if (!startDrawing() || !makeContextCurrent()) return false;
    renderer_->beginFrame();
    return renderer_->prepareWorld();
}

// Expects the caller to have made the context current and bound the framebuffer that stands for
// the window.
void SdlBackendBase::drawCameras(int width, int height) {
    if (!renderer_) return;
    renderer_->beginFrame();
    renderer_->dropReleasedTextures();
    // The window is cleared once: by the first camera drawing on it when that one clears its
    // colour and depth, else here before it.
    bool windowCleared = false;
    const std::vector<Camera*> cameras = Camera::allCameras();
    // Targets first, so what the window shows of them is this frame's.
    for (bool toTargets : {true, false})
        for (Camera* camera : cameras) {
            // The first turn takes the cameras that have a target texture, the second those
            // without one.
            if ((camera->targetTexture != nullptr) != toTargets) continue;
            gatherWorld(*camera, worldFrame_);
            // Only window cameras take the caller's size and the covered areas, as those areas are
            // measured in the window's pixels and mean nothing in a camera's own target.
            if (!toTargets) {
                worldFrame_.width = width;
                worldFrame_.height = height;
                worldFrame_.covered = covered_;
                // Example: if the first window camera clears depth but not colour, the window is
                // cleared here and then that camera draws; a second window camera finds
                // `windowCleared` true and draws over the first. When the first clears both, this
                // extra clear is saved.
                if (!windowCleared &&
                    !(worldFrame_.clearColor && worldFrame_.clearDepth && width > 0 && height > 0))
                    renderer_->drawWorld(width, height, clearColor_);
                windowCleared = true;
            }
            renderer_->drawWorld(worldFrame_);
            releaseWorldFrame();
        }
    // With no window camera, for instance when each camera has a target texture, the window would
    // otherwise keep old contents under the interface.
    if (!windowCleared) renderer_->drawWorld(width, height, clearColor_);
}

void SdlBackendBase::releaseWorldFrame() {
    // The frame's buffers are kept for the next camera; what it refers to is let go.
    worldFrame_.target.reset();
    // Clearing a vector keeps its capacity, so the next camera fills it without allocating afresh.
    // An empty `covered` also matters to renderCamera(), which does not set it and would otherwise
    // inherit the areas of an earlier frame.
    worldFrame_.draws.clear();
    worldFrame_.covered.clear();
}

// Draws one camera at once, outside the frame. A camera without a target goes into the back end's
// own framebuffer at the stored size, and no covered areas are set for it, since the interface is
// not collected here.
bool SdlBackendBase::renderCamera(Camera& camera) {
    if (!renderer_ || !makeContextCurrent()) return false;
    renderer_->beginFrame();
    renderer_->dropReleasedTextures();
    gatherWorld(camera, worldFrame_);
    if (!camera.targetTexture) {
        worldFrame_.width = width_;
        worldFrame_.height = height_;
    }
    renderer_->drawWorld(worldFrame_);
    releaseWorldFrame();
    return true;
}

bool SdlBackendBase::readTarget(const RenderTexture* target, Texture& out) {
    if (!renderer_ || !makeContextCurrent()) return false;
    renderer_->beginFrame();
    return renderer_->readTarget(target, width_, height_, out);
}

void SdlBackendBase::drawFrame(int width, int height) {
    if (!renderer_) return;
    // The interface first, so the world leaves alone what it covers.
    collectCanvases(width, height);
    drawCameras(width, height);
    // The areas hold for this frame's interface only. Left in place, they would make a later
    // drawCameras() call on its own skip parts that no interface hides.
    covered_.clear();
    renderer_->drawCanvas(frameList_, width, height);
}

void SdlBackendBase::drawCanvases(int width, int height) {
    if (!renderer_) return;
    collectCanvases(width, height);
    // No world is drawn in this call, so the covered areas are dropped unused; the list has still
    // been thinned of its hidden commands.
    covered_.clear();
    renderer_->drawCanvas(frameList_, width, height);
}

void SdlBackendBase::collectCanvases(int width, int height) {
    frameList_.clear();
    collectCanvasPasses(frameList_, width, height);
    // Appended after the passes, so the immediate interface comes later in the list than what they
    // add.
    ImmediateGui::appendDrawCommands(frameList_);
    covered_ = render::dropHiddenCommands(frameList_, fonts_.get());
}

bool SdlBackendBase::writeScreenshot(const Texture& frame, const std::string& path) {
    std::string png;
    // Encoded in memory first, so a frame that cannot be encoded leaves an existing file at `path`
    // untouched.
    ImageResult encoded = encodePng(frame, png);
    if (!encoded.ok) {
        Log::error("Screenshot cannot be saved to " + path + ": " + encoded.error);
        return false;
    }
    WriteResult written = writeFileAtomic(path, png);
    if (!written.ok) {
        Log::error("Screenshot cannot be saved to " + path + ": " + written.message);
        return false;
    }
    return true;
}

// --- headless ---

std::unique_ptr<HeadlessBackend> HeadlessBackend::create(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::error("The off-screen frame needs a size, not " + std::to_string(width) + "x" +
                   std::to_string(height));
        return nullptr;
    }
    auto backend = std::unique_ptr<HeadlessBackend>(new HeadlessBackend());
    backend->width_ = width;
    backend->height_ = height;
    backend->startFonts();
    // Cameras drawn on demand reach the back end before any context exists.
    GpuService::install(backend.get());
    return backend;
}

// The renderer has to go here, while its context can still be made current; by the time the base
// destructor runs, `gl_` is gone. When nothing was ever drawn `gl_` is null and there is no
// renderer to stop.
HeadlessBackend::~HeadlessBackend() {
    if (gl_ && gl_->makeCurrent()) stopRenderer();
    gl_.reset();
}

void HeadlessBackend::pollEvents() {
    // Once any SDL subsystem runs (the sound's does here), SDL catches SIGINT and SIGTERM and
    // queues a quit in their place; with no window nothing else reads that queue.
    const SdlLibrary* sdl = SdlLibrary::ifOpened();
    if (!sdl || !sdl->wasInit(SDL_INIT_EVENTS)) return;
    sdl->pumpEvents();
    if (sdl->hasEvent(SDL_QUIT)) Runtime::get().requestQuit();
    // Everything else in the queue is thrown away, so events nobody reads do not pile up and a
    // quit is acted on once.
    sdl->flushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

bool HeadlessBackend::startDrawing() {
    // Tested before `contextTried_`, which is also true after a successful start.
    if (renderer_) return true;
    if (contextTried_) return false;
    // Set before the attempt, so a failure is final: later frames return above without trying
    // again or repeating the warning.
    contextTried_ = true;
    std::string error;
    gl_ = HeadlessGlContext::create(width_, height_, error);
    if (!gl_) {
        Log::warning("No OpenGL context for drawing off-screen: " + error +
                     "; running on without drawing");
        return false;
    }
    if (!startRenderer()) {
        // Giving up the context keeps hasContext() false and holds the rule that `renderer_` is
        // set only while `gl_` is, which makeContextCurrent() relies on.
        gl_.reset();
        return false;
    }
    return true;
}

bool HeadlessBackend::makeContextCurrent() {
    return startDrawing() && gl_->makeCurrent();
}

bool HeadlessBackend::renderCamera(Camera& camera) {
    // Tested before startDrawing(), which would make the context. Once a saved frame has started
    // the renderer, cameras are drawn again even with the setting off.
    if (!drawingBeforeSave_ && !renderer_) return false;
    return startDrawing() && SdlBackendBase::renderCamera(camera);
}

bool HeadlessBackend::readTarget(const RenderTexture* target, Texture& out) {
    if (!drawingBeforeSave_ && !renderer_) return false;
    return startDrawing() && SdlBackendBase::readTarget(target, out);
}

bool HeadlessBackend::renderFrame() {
    if (!makeContextCurrent()) return false;
    drawFrame(width_, height_);
    gl_->finish();
    return true;
}

bool HeadlessBackend::renderCanvases() {
    if (!makeContextCurrent()) return false;
    // drawFrame() begins the renderer's frame through drawCameras(); drawCanvases() does not, so
    // it is done here.
    renderer_->beginFrame();
    drawCanvases(width_, height_);
    gl_->finish();
    return true;
}

bool HeadlessBackend::capture(Texture& frame) {
    if (!makeContextCurrent()) return false;
    drawFrame(width_, height_);
    // Needs no finish() as renderFrame() does: OpenGL carries out commands in order, so the pixels
    // read are those of the finished drawing.
    return renderer_->readPixels(width_, height_, frame);
}

bool HeadlessBackend::saveScreenshot(const std::string& path) {
    Texture frame;
    if (!capture(frame)) {
        Log::error("Screenshot cannot be saved to " + path + ": nothing is drawn without OpenGL");
        return false;
    }
    return writeScreenshot(frame, path);
}

// --- window ---

std::unique_ptr<WindowBackend> WindowBackend::create(const std::string& title, int width,
                                                     int height) {
    if (!SdlLibrary::get()) return nullptr;
    // SDL counts these starts per subsystem, and the destructor gives this one back. A failure
    // returns before a back end exists, so nothing is given back that was not taken; later
    // failures leave through the destructor.
    if (sdl().initSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::warning(std::string("No window can be opened: ") + sdl().getError());
        return nullptr;
    }
    auto backend = std::unique_ptr<WindowBackend>(new WindowBackend());
    // Set before the window is created, because SDL picks the window's pixel format from these
    // attributes.
    sdl().glSetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    sdl().glSetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    sdl().glSetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    sdl().glSetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    sdl().glSetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE;
    backend->window_ =
        sdl().createWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                           height, flags | SDL_WINDOW_OPENGL);
    if (!backend->window_) {
        Log::warning(std::string("No OpenGL window: ") + sdl().getError() +
                     "; the window runs on without drawing");
        backend->window_ = sdl().createWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                              SDL_WINDOWPOS_CENTERED, width, height, flags);
    }
    if (!backend->window_) {
        Log::warning(std::string("No window can be opened: ") + sdl().getError());
        return nullptr;
    }
    backend->width_ = width;
    backend->height_ = height;
    backend->input_ = std::make_unique<SdlInput>(backend->window_);
    backend->startFonts();
    // The plain window made as a fallback lacks this flag. It is returned with input and fonts but
    // no context, so makeContextCurrent() and showFrame() return false.
    if (!(sdl().getWindowFlags(backend->window_) & SDL_WINDOW_OPENGL)) return backend;
    // The loader is opened with the context, not at start.
    if (!render::GlLibrary::get()) {
        Log::warning(std::string("No OpenGL for the window: ") + render::kGlLoaderFile +
                     " cannot be opened; the window runs on without drawing");
        return backend;
    }
    // SDL makes a new context current on this thread, which startRenderer() depends on.
    backend->glContext_ = sdl().glCreateContext(backend->window_);
    if (!backend->glContext_)
        Log::warning(std::string("No OpenGL 3.3 core context for the window: ") + sdl().getError() +
                     "; the window runs on without drawing");
    else if (!backend->startRenderer()) {
        sdl().glDeleteContext(backend->glContext_);
        // Cleared so that a non-null `glContext_` goes with a running renderer; the destructor and
        // applyDisplaySettings() test only the context.
        backend->glContext_ = nullptr;
    } else {
        sdl().glSetSwapInterval(1);
    }
    return backend;
}

// The order is fixed: the renderer ends under its current context, then the context, then the
// input that was built on the window, then the window, and the video subsystem last.
WindowBackend::~WindowBackend() {
    if (glContext_) {
        sdl().glMakeCurrent(window_, glContext_);
        stopRenderer();
        sdl().glDeleteContext(glContext_);
    }
    input_.reset();
    if (window_) sdl().destroyWindow(window_);
    sdl().quitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool WindowBackend::setIcon(const std::filesystem::path& picture) {
    Texture icon;
    std::optional<std::string> bytes = readFile(picture);
    ImageResult decoded = bytes ? decodeImage(*bytes, icon) : ImageResult{false, "not readable"};
    if (!decoded.ok || icon.empty()) {
        Log::warning("No window icon from " + picture.string() + ": " + decoded.error);
        return false;
    }
    // The surface borrows the pixels of `icon` and does not copy them, so `icon` has to outlive
    // it. Each pixel is 4 bytes in the order R, G, B, A, so a 64 pixel wide picture has rows of
    // 256 bytes.
    SDL_Surface* surface = sdl().createRgbSurfaceWithFormatFrom(
        icon.data(), icon.width(), icon.height(), 32, icon.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::warning(std::string("No window icon: ") + sdl().getError());
        return false;
    }
    sdl().setWindowIcon(window_, surface);
    // SDL keeps its own copy of the icon, so the surface can go at once.
    sdl().freeSurface(surface);
    return true;
}

void WindowBackend::addEventListener(std::function<void(const void*)> listener) {
    listeners_.push_back(std::move(listener));
}

void WindowBackend::pollEvents() {
    SDL_Event event;
    while (sdl().pollEvent(&event)) {
        if (event.type == SDL_QUIT) Runtime::get().requestQuit();
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            width_ = event.window.data1;
            height_ = event.window.data2;
            // SDL sends this event for sizes set by the program too, so a size equal to the
            // settings is not reported as the player's. With settings of 1280x720, the event after
            // applying them calls nothing, while a drag to 1300x720 calls `resized_` with 1300 and
            // 720.
            if (resized_ && !settings_.fullScreen &&
                (width_ != settings_.width || height_ != settings_.height))
                resized_(width_, height_);
        }
        // Key repeats are left out, so holding the key asks once. With no callback set the key
        // press goes on as ordinary input.
        if (event.type == SDL_KEYDOWN && !event.key.repeat && toggleAsked_ &&
            (event.key.keysym.sym == SDLK_F11 ||
             (event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT)))) {
            toggleAsked_();
            // The press that toggles is kept from the input and the listeners; its release still
            // reaches them.
            continue;
        }
        input_->handle(event);
        // The pointer is to a local that the next event overwrites, so a listener has to copy what
        // it wants to keep.
        for (auto& l : listeners_)
            l(&event);
    }
    input_->syncCursor();
}

// Falls back on the last known window size when SDL reports an empty drawable.
void WindowBackend::drawableSize(int& width, int& height) const {
    sdl().glGetDrawableSize(window_, &width, &height);
    if (width <= 0 || height <= 0) {
        width = width_;
        height = height_;
    }
}

bool WindowBackend::makeContextCurrent() {
    if (!glContext_ || sdl().glMakeCurrent(window_, glContext_) != 0) return false;
    // Framebuffer 0 is the window's own; a camera's target may still be bound from earlier
    // drawing.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

void WindowBackend::present() {
    if (held_) return;
    // Waits out the rest of the frame's time before drawing, counted from the last frame shown; a
    // result of 0 skips the wait.
    if (unsigned wait = frameDelayMs(lastShownMs_, sdl().getTicks64(), settings_.frameRateLimit))
        sdl().delay(wait);
    showFrame();
}

bool WindowBackend::showFrame() {
    const bool shown = renderer_ && sdl().glMakeCurrent(window_, glContext_) == 0;
    if (shown) {
        int width, height;
        drawableSize(width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        drawFrame(width, height);
        sdl().glSwapWindow(window_);
    }
    // Noted even when nothing was shown, so the frame-rate limit also paces a window without
    // OpenGL. It is taken after the swap, which may itself have waited for the display.
    lastShownMs_ = sdl().getTicks64();
    return shown;
}

std::optional<DisplaySize> WindowBackend::displaySize() const {
    int display = sdl().getWindowDisplayIndex(window_);
    SDL_DisplayMode mode{};
    if (display < 0 || sdl().getDesktopDisplayMode(display, &mode) != 0) {
        Log::warning(std::string("The display's size is unknown: ") + sdl().getError());
        return std::nullopt;
    }
    return DisplaySize{mode.w, mode.h, mode.refresh_rate};
}

std::vector<DisplaySize> WindowBackend::displayModes() const {
    std::vector<DisplaySize> modes;
    int display = sdl().getWindowDisplayIndex(window_);
    // An unknown display gives 0, and SDL reports a failed count as a negative number; either way
    // the loop does not run and the list is empty.
    int count = display < 0 ? 0 : sdl().getNumDisplayModes(display);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode{};
        if (sdl().getDisplayMode(display, i, &mode) == 0)
            modes.push_back(DisplaySize{mode.w, mode.h, mode.refresh_rate});
    }
    return modes;
}

void WindowBackend::applyDisplaySettings(const DisplaySettings& settings) {
    // Settings the window already has change nothing; each change may wait on the window
    // manager.
    int shownWidth = 0, shownHeight = 0;
    sdl().getWindowSize(window_, &shownWidth, &shownHeight);
    // SDL's desktop full-screen flag contains this bit, so the test sees both kinds of full
    // screen.
    const bool shownFullScreen = (sdl().getWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    // Equal settings alone are not enough, because the player may have dragged the window since.
    // With 1280x720 applied and the window now 1400x800, applying 1280x720 again does resize it. A
    // width or height of zero or less asks for no particular size.
    if (settings == settings_ && shownFullScreen == settings.fullScreen &&
        (settings.width <= 0 || settings.height <= 0 ||
         (shownWidth == settings.width && shownHeight == settings.height)))
        return;
    // Stored before the window is touched, so pollEvents() compares the size events that follow
    // with the new size and does not take them for the player's.
    settings_ = settings;
    const bool wasFullScreen = (sdl().getWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    // Full screen is left before the size is set, so the size goes to the ordinary window.
    if (!settings.fullScreen && wasFullScreen && sdl().setWindowFullscreen(window_, 0) != 0)
        Log::warning(std::string("Full-screen mode cannot be changed: ") + sdl().getError());
    if (settings.width > 0 && settings.height > 0 && !settings.fullScreen) {
        sdl().setWindowSize(window_, settings.width, settings.height);
        {
            // Centred on its display, so a window opened without a window manager is whole.
            const int display = std::max(sdl().getWindowDisplayIndex(window_), 0);
            sdl().setWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                                    SDL_WINDOWPOS_CENTERED_DISPLAY(display));
        }
    }
    // Full screen is the desktop's: the window covers its display at the display's own mode.
    // It is given the display's size first, as no window manager may be there to do it.
    if (settings.fullScreen && !wasFullScreen) {
        SDL_Rect bounds{};
        const int display = std::max(sdl().getWindowDisplayIndex(window_), 0);
        // If the bounds cannot be read, the switch to full screen is still tried below.
        if (sdl().getDisplayBounds(display, &bounds) == 0) {
            sdl().setWindowPosition(window_, bounds.x, bounds.y);
            sdl().setWindowSize(window_, bounds.w, bounds.h);
        }
        if (sdl().setWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            Log::warning(std::string("Full-screen mode cannot be changed: ") + sdl().getError());
    }
    // The swap interval belongs to the current context, so the context is made current first.
    if (glContext_ && (sdl().glMakeCurrent(window_, glContext_) != 0 ||
                       sdl().glSetSwapInterval(settings.vsync ? 1 : 0) != 0))
        Log::warning(std::string("Vertical sync cannot be changed: ") + sdl().getError());
    // Reads back the size SDL now reports, which may differ from the one asked for, so width() and
    // height() are right before the next size event arrives.
    sdl().getWindowSize(window_, &width_, &height_);
}

bool WindowBackend::saveScreenshot(const std::string& path) {
    // The shown frame is gone after the swap: draw it again into the back buffer and read it.
    Texture frame;
    int width = 0, height = 0;
    bool drawn = renderer_ && sdl().glMakeCurrent(window_, glContext_) == 0;
    if (drawn) {
        drawableSize(width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // No swap follows, so the picture on the window does not change. Drawing again runs the
        // canvas passes once more, so a pass has to bear being called more than once for the same
        // game state.
        glReadBuffer(GL_BACK);
        drawFrame(width, height);
        drawn = renderer_->readPixels(width, height, frame);
    }
    if (!drawn) {
        Log::error("Screenshot cannot be saved to " + path + ": nothing is drawn without OpenGL");
        return false;
    }
    return writeScreenshot(frame, path);
}

}  // namespace engine
