#pragma once

// Turns the graphics options into display settings: the near-16:9 resolutions of the screen,
// the quality levels, and the order in which a record is applied.

#include <string>
#include <vector>

#include "core/options/game_options.h"

namespace core {

class GraphicOptionsHelper {
  public:
    using Graphics = GameOptions::Graphics;
    using Resolution = GameOptions::Resolution;

    static constexpr int kMaxQuality = 5;
    static constexpr int kMaxTexture = 3;

    // What a quality level sets.
    struct QualityLevel {
        int texture;  // texture limit, 0 is full size
        int vsync;    // vertical-sync count
    };
    // Levels outside 0..5 are clamped.
    static QualityLevel qualityLevel(int level);

    // The settings the display runs with now.
    struct Platform {
        int quality = 3;
        int texture = 0;
        int vsync = 0;
        Resolution resolution;
        bool fullScreen = true;
    };
    static const Platform& platform() { return platform_; }

    // The display's modes (through the display port) filtered by goodResolutions.
    static std::vector<Resolution> GetGoodResolutionList();
    // The modes, in their order, without repeats and within 0.2 of 16:9.
    static std::vector<Resolution> goodResolutions(const std::vector<Resolution>& modes);
    static Resolution GetDefaultGoodResolution();
    // The good mode with the most pixels (the first on ties), else `current`.
    static Resolution defaultGoodResolution(const std::vector<Resolution>& modes,
                                            const Resolution& current);
    // "1920x1080 60Hz".
    static std::string label(const Resolution& resolution);

    // Quality, texture, vsync, resolution, full screen, then the interface size.
    static void EnableSettings(Graphics* graphics);
    // Switches the level when it differs; the record then takes the level's texture and vsync.
    static void ApplyQuality(Graphics& graphics);
    static void ApplyTexture(int texture);
    static void ApplyVSync(int vsync);
    // Keeps the current full-screen state.
    static void ApplyResolution(const Resolution& resolution);
    static void ApplyFullScreen(bool fullScreen);
    // Raises the interface-size event; listeners read the size from the options.
    static void ApplyUISize(float size);

    static void resetForTesting();

  private:
    // Hands the platform settings to the display port.
    static void push();
    static Platform platform_;
    static bool batching_;  // EnableSettings hands them over once
};

}  // namespace core
