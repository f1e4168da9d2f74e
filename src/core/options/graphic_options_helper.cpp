/*
 * Holds the settings the display runs with in one static platform_ and passes them to the display
 * port as a whole. Each Apply method changes its part of platform_ and calls push(), most of them
 * after checking that the value differs. EnableSettings applies a full record under batching_, so
 * the port gets one combined call instead of one per change. The interface size is not part of
 * platform_ and travels as an event.
 */
#include "core/options/graphic_options_helper.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/events/event_manager.h"
#include "core/events/screen_events.h"
#include "core/ports/core_ports.h"

namespace core {

namespace {

// Texture limit and vsync count of levels 0 (lowest) to 5.
constexpr GraphicOptionsHelper::QualityLevel kLevels[] = {{2, 0}, {1, 0}, {0, 0},
                                                          {0, 0}, {0, 1}, {0, 1}};

bool nearWide(const GameOptions::Resolution& r) {
    if (r.width <= 0 || r.height <= 0) return false;
    return std::fabs(static_cast<double>(r.width) / r.height - 1.7777778) < 0.2;
}

}  // namespace

// Platform holds a plain Resolution and no Graphics, so this static is built without asking the
// display port.
GraphicOptionsHelper::Platform GraphicOptionsHelper::platform_;
bool GraphicOptionsHelper::batching_ = false;

void GraphicOptionsHelper::resetForTesting() {
    platform_ = Platform{};
    batching_ = false;
}

GraphicOptionsHelper::QualityLevel GraphicOptionsHelper::qualityLevel(int level) {
    return kLevels[std::clamp(level, 0, kMaxQuality)];
}

std::vector<GameOptions::Resolution> GraphicOptionsHelper::goodResolutions(
    const std::vector<Resolution>& modes) {
    std::vector<Resolution> good;
    // Equality includes the refresh rate, so one size at 60 and at 144 Hz stays as two entries.
    for (const Resolution& mode : modes)
        if (nearWide(mode) && std::find(good.begin(), good.end(), mode) == good.end())
            good.push_back(mode);
    return good;
}

GameOptions::Resolution GraphicOptionsHelper::defaultGoodResolution(
    const std::vector<Resolution>& modes, const Resolution& current) {
    std::vector<Resolution> good = goodResolutions(modes);
    if (good.empty()) return current;
    const Resolution* best = &good.front();
    // The products are taken in 64 bits so that large sizes cannot overflow int.
    for (const Resolution& r : good)
        if (std::int64_t{r.width} * r.height > std::int64_t{best->width} * best->height) best = &r;
    return *best;
}

std::vector<GameOptions::Resolution> GraphicOptionsHelper::GetGoodResolutionList() {
    return goodResolutions(base::port<DisplayPort>().displayModes());
}

GameOptions::Resolution GraphicOptionsHelper::GetDefaultGoodResolution() {
    return base::port<DisplayPort>().defaultResolution();
}

std::string GraphicOptionsHelper::label(const Resolution& r) {
    return std::to_string(r.width) + "x" + std::to_string(r.height) + " " +
           std::to_string(r.refreshRate) + "Hz";
}

void GraphicOptionsHelper::push() {
    if (batching_) return;
    // uiSize keeps its default here, as platform_ has no such value.
    Graphics settled;
    settled.Quality = platform_.quality;
    settled.texture = platform_.texture;
    settled.vsync = platform_.vsync;
    settled.resolution = platform_.resolution;
    settled.fullScreen = platform_.fullScreen;
    base::port<DisplayPort>().applyGraphics(settled);
}

void GraphicOptionsHelper::EnableSettings(Graphics* graphics) {
    if (!graphics) return;
    batching_ = true;
    // Quality comes first because a level change overwrites texture and vsync, in platform_ and in
    // the record; the next two calls then read the record's settled values.
    ApplyQuality(*graphics);
    ApplyTexture(graphics->texture);
    ApplyVSync(graphics->vsync);
    ApplyResolution(graphics->resolution);
    ApplyFullScreen(graphics->fullScreen);
    batching_ = false;
    push();
    ApplyUISize(graphics->uiSize);
}

// Going from level 3 to 1 sets texture 1 and vsync 0 in the record too. At an equal level the
// record keeps its own texture and vsync.
void GraphicOptionsHelper::ApplyQuality(Graphics& graphics) {
    if (platform_.quality == graphics.Quality) return;
    platform_.quality = std::clamp(graphics.Quality, 0, kMaxQuality);
    QualityLevel level = qualityLevel(platform_.quality);
    platform_.texture = level.texture;
    platform_.vsync = level.vsync;
    push();
    graphics.texture = platform_.texture;
    graphics.vsync = platform_.vsync;
}

void GraphicOptionsHelper::ApplyTexture(int texture) {
    texture = std::clamp(texture, 0, kMaxTexture);
    if (platform_.texture == texture) return;
    platform_.texture = texture;
    push();
}

void GraphicOptionsHelper::ApplyVSync(int vsync) {
    if (platform_.vsync == vsync) return;
    platform_.vsync = vsync;
    push();
}

void GraphicOptionsHelper::ApplyResolution(const Resolution& resolution) {
    // The back end caps the frame rate at the refresh rate.
    platform_.resolution = resolution;
    push();
}

void GraphicOptionsHelper::ApplyFullScreen(bool fullScreen) {
    if (platform_.fullScreen == fullScreen) return;
    platform_.fullScreen = fullScreen;
    push();
}

// The event is raised without the size, so the options must already hold the new one.
void GraphicOptionsHelper::ApplyUISize(float) {
    // Before the game mode's bus exists no canvas listens yet.
    if (GameMode_EventManager::IsInitialized())
        GameMode_EventManager::TriggerEvent(GraphicUISizeChangeEvent());
}

}  // namespace core
