#include "engine/platform/sdl_backend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

SdlBackendBase::~SdlBackendBase() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
}

int SdlBackendBase::addDrawLayer(DrawCallback callback) {
    int handle = nextLayer_++;
    layers_.emplace_back(handle, std::move(callback));
    return handle;
}

void SdlBackendBase::removeDrawLayer(int handle) {
    layers_.erase(std::remove_if(layers_.begin(), layers_.end(),
                                 [handle](auto& l) { return l.first == handle; }),
                  layers_.end());
}

void SdlBackendBase::drawFrame() {
    SDL_SetRenderDrawColor(renderer_, 24, 26, 33, 255);
    SDL_RenderClear(renderer_);
    auto layers = layers_;
    for (auto& [handle, layer] : layers)
        layer(renderer_, width_, height_);
    SDL_RenderPresent(renderer_);
}

// --- headless ---

std::unique_ptr<HeadlessBackend> HeadlessBackend::create(int width, int height) {
    auto backend = std::unique_ptr<HeadlessBackend>(new HeadlessBackend());
    backend->surface_ =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!backend->surface_) {
        Log::error(std::string("Off-screen surface cannot be created: ") + SDL_GetError());
        return nullptr;
    }
    backend->renderer_ = SDL_CreateSoftwareRenderer(backend->surface_);
    if (!backend->renderer_) {
        Log::error(std::string("Software renderer cannot be created: ") + SDL_GetError());
        return nullptr;
    }
    backend->width_ = width;
    backend->height_ = height;
    return backend;
}

HeadlessBackend::~HeadlessBackend() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (surface_) SDL_FreeSurface(surface_);
}

void HeadlessBackend::present() {
    drawFrame();
}

bool HeadlessBackend::saveScreenshot(const std::string& path) {
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        Log::error("Screenshot cannot be saved to " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

// --- window ---

std::unique_ptr<WindowBackend> WindowBackend::create(const std::string& title, int width,
                                                     int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::warning(std::string("No window can be opened: ") + SDL_GetError());
        return nullptr;
    }
    auto backend = std::unique_ptr<WindowBackend>(new WindowBackend());
    backend->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!backend->window_) {
        Log::warning(std::string("No window can be opened: ") + SDL_GetError());
        return nullptr;
    }
    backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!backend->renderer_) backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, 0);
    if (!backend->renderer_) {
        Log::warning(std::string("No renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    backend->width_ = width;
    backend->height_ = height;
    return backend;
}

WindowBackend::~WindowBackend() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void WindowBackend::addEventListener(std::function<void(const void*)> listener) {
    listeners_.push_back(std::move(listener));
}

void WindowBackend::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) Runtime::get().requestQuit();
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            width_ = event.window.data1;
            height_ = event.window.data2;
        }
        for (auto& l : listeners_)
            l(&event);
    }
}

void WindowBackend::present() {
    if (unsigned wait = frameDelayMs(lastShownMs_, SDL_GetTicks64(), settings_.frameRateLimit))
        SDL_Delay(wait);
    drawFrame();
    lastShownMs_ = SDL_GetTicks64();
}

std::optional<DisplaySize> WindowBackend::displaySize() const {
    int display = SDL_GetWindowDisplayIndex(window_);
    SDL_DisplayMode mode{};
    if (display < 0 || SDL_GetDesktopDisplayMode(display, &mode) != 0) {
        Log::warning(std::string("The display's size is unknown: ") + SDL_GetError());
        return std::nullopt;
    }
    return DisplaySize{mode.w, mode.h, mode.refresh_rate};
}

void WindowBackend::applyDisplaySettings(const DisplaySettings& settings) {
    settings_ = settings;
    if (settings.width > 0 && settings.height > 0) {
        if (settings.fullScreen) {
            // Full screen takes the display mode nearest to the asked size and rate.
            SDL_DisplayMode wanted{0, settings.width, settings.height, settings.frameRateLimit,
                                   nullptr};
            SDL_DisplayMode closest{};
            int display = SDL_GetWindowDisplayIndex(window_);
            if (display >= 0 && SDL_GetClosestDisplayMode(display, &wanted, &closest))
                SDL_SetWindowDisplayMode(window_, &closest);
        }
        SDL_SetWindowSize(window_, settings.width, settings.height);
    }
    Uint32 fullScreen = settings.fullScreen ? SDL_WINDOW_FULLSCREEN : 0;
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != fullScreen &&
        SDL_SetWindowFullscreen(window_, fullScreen) != 0)
        Log::warning(std::string("Full-screen mode cannot be changed: ") + SDL_GetError());
    if (SDL_RenderSetVSync(renderer_, settings.vsync ? 1 : 0) != 0)
        Log::warning(std::string("Vertical sync cannot be changed: ") + SDL_GetError());
    SDL_GetWindowSize(window_, &width_, &height_);
}

bool WindowBackend::saveScreenshot(const std::string& path) {
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return false;
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                   shot->pitch) == 0 &&
              IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) Log::error("Screenshot cannot be saved to " + path + ": " + SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine
